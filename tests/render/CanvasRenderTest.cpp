/*
 * Draws small canvases through the renderer and checks the pixels that reach the screen: images,
 * masks, raw textures, text and an input field's caret. CanvasRender gives each test a canvas of
 * its own; a test builds objects on it, calls Frame, then reads single pixels with ScreenPixel or
 * a whole picture with CaptureScreen. A change shows after the next Frame, so changes and readings
 * alternate. Uncovered screen is black and text is white, so the text tests count lit pixels or
 * compare two pictures.
 */
#include "platform/assets/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/Text.h"
#include "scenes/kit/FitTextHeight.h"
#include "scenes/kit/FitTextWidth.h"
#include "tests/render/GlTestSupport.h"

#include <algorithm>
#include <functional>
#include <tuple>
#include <utility>

using namespace engine;

namespace {

// Also the colour of the screen where nothing is drawn, so a black pixel means "not covered".
const Color32 kBlack{0, 0, 0, 255};
const Color32 kWhite{255, 255, 255, 255};

// A texture of one colour, already applied, so it can be drawn as it is. Callers that change
// pixels afterwards have to call Apply again.
std::shared_ptr<Texture2D> Solid(int w, int h, Color c) {
    auto t = std::make_shared<Texture2D>(w, h);
    t->SetPixels(std::vector<Color>(size_t(w) * h, c));
    t->Apply();
    return t;
}

class CanvasRender : public GlTest {
protected:
    void SetUp() override {
        GlTest::SetUp();
        // A skip inside GlTest::SetUp returns from that function alone, so this one has to stop by
        // itself before it builds a canvas.
        if (IsSkipped()) return;
        canvas = MakeCanvas()->transform();
    }
    // Without a parent the image goes on the fixture's canvas. Coordinates start at the lower
    // left, as those of the captured pixels do: an image at 50 with a size of 100 covers pixels 50
    // to 149.
    Image* MakeImage(float x, float y, float w, float h, Color color, Transform* parent = nullptr) {
        auto* image = MakeRect(parent ? parent : canvas, x, y, w, h, "Image")->AddComponent<Image>();
        image->SetColor(color);
        return image;
    }
    // Pixels, among those of the whole screen, lighter than mid grey.
    int Ink(const Texture2D& shot) {
        int n = 0;
        // Red alone is enough for white text on black. The comparison adds 1 or 0 for each pixel.
        for (const Color32& c : shot.GetPixels32())
            n += c.r > 128;
        return n;
    }
    // Stays null when the test is skipped.
    Transform* canvas = nullptr;
};

TEST_F(CanvasRender, AnImageDrawsItsColourAndLaterSiblingsLieOnTop) {
    MakeImage(50, 50, 100, 100, {0.2f, 0.6f, 0.8f, 1});
    // Covers 100 to 179 both ways, so the two images share 100 to 149. There each channel is half
    // its old value plus 127.5: 51 becomes 153, 153 becomes 204 and 204 becomes 230.
    MakeImage(100, 100, 80, 80, {1, 1, 1, 0.5f}); // half transparent, over the corner of the first
    Frame();
    EXPECT_TRUE(Near(ScreenPixel(75, 75), Color32{51, 153, 204, 255}));
    EXPECT_TRUE(Near(ScreenPixel(125, 125), Color32{153, 204, 230, 255})) << "half white over the first";
    EXPECT_TRUE(Near(ScreenPixel(170, 170), Color32{128, 128, 128, 255})) << "half white over black";
    EXPECT_TRUE(Near(ScreenPixel(20, 20), kBlack));
}

TEST_F(CanvasRender, FilledImagesDrawOnlyTheirFilledPart) {
    struct Case {
        const char* name;
        Image::FillMethod method;
        int origin;
        float amount;
        // Counted from the image's own lower left corner; the checks add the image's offset of 50.
        std::vector<std::pair<int, int>> filled, empty; // points in the 100 x 100 image
    };
    // The amounts decide which points count as filled. A quarter from the bottom fills rows 0 to
    // 24, so 10 is white and 40 is black. A radial quarter from the top, clockwise, is the upper
    // right quadrant; three quarters from the bottom go through lower left, upper left and upper
    // right, leaving the lower right empty.
    const Case cases[] = {
        {"horizontal from the left",
         Image::FillMethod::Horizontal,
         Image::Left,
         0.5f,
         {{25, 50}, {45, 10}},
         {{75, 50}, {55, 90}}},
        {"horizontal from the right",
         Image::FillMethod::Horizontal,
         Image::Right,
         0.5f,
         {{75, 50}},
         {{25, 50}}},
        {"vertical from the bottom",
         Image::FillMethod::Vertical,
         Image::Bottom,
         0.25f,
         {{50, 10}},
         {{50, 40}, {50, 90}}},
        {"radial from the top, clockwise",
         Image::FillMethod::Radial360,
         2,
         0.25f,
         {{75, 75}},
         {{25, 75}, {25, 25}, {75, 25}}},
        {"radial from the bottom, three quarters",
         Image::FillMethod::Radial360,
         0,
         0.75f,
         {{25, 25}, {25, 75}, {75, 75}},
         {{75, 25}}},
    };
    // One image serves all the cases, so each round sets method, origin and amount anew and
    // nothing is left over from the round before.
    Image* image = MakeImage(50, 50, 100, 100, Color::White());
    image->SetType(Image::Type::Filled);
    for (const Case& c : cases) {
        image->SetFillMethod(c.method);
        image->SetFillOrigin(c.origin);
        image->SetFillAmount(c.amount);
        Frame();
        // Captured once per case; all of its points are read from the same picture.
        auto shot = renderer->CaptureScreen();
        for (auto [x, y] : c.filled)
            EXPECT_TRUE(Near(ToColor32(shot->GetPixel(50 + x, 50 + y)), kWhite))
                << c.name << " at " << x << ", " << y;
        for (auto [x, y] : c.empty)
            EXPECT_TRUE(Near(ToColor32(shot->GetPixel(50 + x, 50 + y)), kBlack))
                << c.name << " at " << x << ", " << y;
    }
}

TEST_F(CanvasRender, ASlicedImageKeepsItsCornersAndStretchesItsMiddle) {
    // A 10 x 10 sprite whose corner pixels are clear: borders of 4 pixels keep them at the corners.
    auto texture = Solid(10, 10, Color::White());
    for (auto [x, y] : {std::pair{0, 0}, {9, 0}, {0, 9}, {9, 9}})
        texture->SetPixel(x, y, Color::Clear());
    // With smooth filtering the clear corner pixels would blend into their white neighbours and
    // the exact checks below would fail.
    texture->SetFilterMode(FilterMode::Point);
    texture->Apply();
    Image* image = MakeImage(50, 50, 100, 100, Color::White());
    image->SetSprite(Sprite::Create(texture, Rect{0, 0, 10, 10}, {0.5f, 0.5f}));
    image->SetType(Image::Type::Sliced);
    Frame();
    auto shot = renderer->CaptureScreen();
    EXPECT_TRUE(Near(ToColor32(shot->GetPixel(50, 50)), kBlack)) << "the clear corner pixel stays one pixel";
    // This tells slicing from plain stretching. Stretched tenfold, the clear corner would be ten
    // pixels wide and pixel 52 would still be black.
    EXPECT_TRUE(Near(ToColor32(shot->GetPixel(52, 50)), kWhite));
    EXPECT_TRUE(Near(ToColor32(shot->GetPixel(149, 149)), kBlack));
    EXPECT_TRUE(Near(ToColor32(shot->GetPixel(100, 50)), kWhite)) << "the middle of an edge";
}

TEST_F(CanvasRender, ARectMaskClipsItsSubtree) {
    GameObject* viewport = MakeRect(canvas, 50, 50, 100, 100, "Viewport");
    viewport->AddComponent<RectMask2D>();
    // Placed relative to the viewport, so on the screen it covers 0 to 199, while the viewport
    // spans 50 to 149. The two black points below are thus covered by the image and cut off by the
    // mask.
    MakeImage(-50, -50, 200, 200, Color::White(), viewport->transform());
    Frame();
    EXPECT_TRUE(Near(ScreenPixel(100, 100), kWhite));
    EXPECT_TRUE(Near(ScreenPixel(30, 100), kBlack));
    EXPECT_TRUE(Near(ScreenPixel(100, 170), kBlack));
}

TEST_F(CanvasRender, HigherSortingOrdersDrawOnTopWhateverTheCreationOrder) {
    // The red image is made first and the green one last, so if creation order decided, green
    // would be on top.
    Transform* top = MakeCanvas(5)->transform();
    MakeImage(0, 0, 200, 200, {1, 0, 0, 1}, top);
    MakeImage(0, 0, 200, 200, {0, 1, 0, 1}); // on the canvas of order 0, created later
    Frame();
    EXPECT_TRUE(Near(ScreenPixel(100, 100), Color32{255, 0, 0, 255}));
}

TEST_F(CanvasRender, ARawImageShowsThePartOfItsTextureItsUvRectSelects) {
    auto texture = std::make_shared<Texture2D>(2, 1);
    texture->SetPixel(0, 0, {1, 0, 0, 1});
    texture->SetPixel(1, 0, {0, 0, 1, 1});
    texture->SetFilterMode(FilterMode::Point);
    texture->Apply();
    auto* raw = MakeRect(canvas, 0, 0, 200, 200)->AddComponent<RawImage>();
    raw->SetTexture(texture);
    // The right half of a texture two pixels wide is its blue pixel. Both ends of the image must
    // be blue: red at the left would mean the whole texture was drawn.
    raw->SetUvRect(Rect{0.5f, 0, 0.5f, 1});
    Frame();
    EXPECT_TRUE(Near(ScreenPixel(20, 100), Color32{0, 0, 255, 255}));
    EXPECT_TRUE(Near(ScreenPixel(180, 100), Color32{0, 0, 255, 255}));
}

TEST_F(CanvasRender, TexturesAreUploadedAgainOnlyWhenTheirRevisionChanges) {
    auto texture = Solid(4, 4, {1, 0, 0, 1});
    auto* raw = MakeRect(canvas, 0, 0, 200, 200)->AddComponent<RawImage>();
    raw->SetTexture(texture);
    Frame();
    // A baseline taken after the first frame, so uploads made up to then do not matter and just
    // the increase is checked.
    long long first = renderer->Stats().textureUploads;
    Frame();
    EXPECT_EQ(renderer->Stats().textureUploads, first) << "an unchanged texture";

    // SetPixels changes the texture's own copy and leaves the revision as it is; the screen stays
    // red until Apply.
    texture->SetPixels(std::vector<Color>(16, Color{0, 1, 0, 1}));
    Frame();
    EXPECT_EQ(renderer->Stats().textureUploads, first) << "changed pixels without Apply";
    EXPECT_TRUE(Near(ScreenPixel(100, 100), Color32{255, 0, 0, 255}));

    texture->Apply();
    Frame();
    // Exactly one more: an Apply costs a single upload, not one per frame.
    EXPECT_EQ(renderer->Stats().textureUploads, first + 1);
    EXPECT_TRUE(Near(ScreenPixel(100, 100), Color32{0, 255, 0, 255}));
}

// A block apply uploads that block only: a pixel changed outside it shows after a whole apply.
TEST_F(CanvasRender, ABlockApplyUploadsJustTheChangedBlock) {
    auto texture = Solid(4, 4, {1, 0, 0, 1});
    texture->SetFilterMode(FilterMode::Point);
    auto* raw = MakeRect(canvas, 0, 0, 200, 200)->AddComponent<RawImage>();
    raw->SetTexture(texture);
    Frame();
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 2; ++x)
            texture->SetPixel(x, y, {0, 1, 0, 1});
    texture->SetPixel(3, 3, {0, 0, 1, 1});
    // The region covers texels 0 and 1 both ways. On a 200 pixel image each texel is 50 pixels
    // wide, so screen pixel 50 lies in texel 1, inside the block, and pixel 175 in texel 3,
    // outside it.
    texture->Apply(Texture2D::Region{0, 0, 2, 2});
    Frame();
    EXPECT_TRUE(Near(ScreenPixel(50, 50), Color32{0, 255, 0, 255}));
    EXPECT_TRUE(Near(ScreenPixel(175, 175), Color32{255, 0, 0, 255})) << "outside the block";
    // The blue pixel set earlier was kept in the texture all along; the whole apply brings it to
    // the screen.
    texture->Apply();
    Frame();
    EXPECT_TRUE(Near(ScreenPixel(175, 175), Color32{0, 0, 255, 255}));
    EXPECT_TRUE(Near(ScreenPixel(50, 50), Color32{0, 255, 0, 255}));
}

TEST_F(CanvasRender, ALazyPageIsDecodedOnlyOnceItsSpriteIsDrawnOnScreen) {
    auto png = Solid(8, 8, {0, 0, 1, 1})->EncodeToPNG();
    int loads = 0;
    // The size is given up front, so a sprite can be cut from the page without decoding it. The
    // callback supplies the PNG when the pixels are needed and counts how often that happens.
    auto page = Texture2D::Lazy(8, 8, [&] {
        ++loads;
        return png;
    });
    Image* image = MakeImage(-500, 50, 50, 50, Color::White()); // off the screen
    image->SetSprite(Sprite::Create(page, Rect{0, 0, 8, 8}, {0.5f, 0.5f}));
    Frame();
    // The image was part of the frame but off the screen, which must not be enough to load its
    // page.
    EXPECT_FALSE(page->IsLoaded());

    image->rectTransform()->SetAnchoredPosition({50, 50});
    Frame();
    // A second frame, to show that the decoded page is kept: the count stays at one.
    Frame();
    EXPECT_EQ(loads, 1);
    EXPECT_TRUE(Near(ScreenPixel(75, 75), Color32{0, 0, 255, 255}));
}

TEST_F(CanvasRender, CyrillicTextDrawsGlyphsNotMissingGlyphBoxes) {
    ASSERT_FALSE(renderer->FontFile().empty()) << "no interface font found through fontconfig";
    EXPECT_TRUE(renderer->FontHasGlyph(U'Ж'));
    EXPECT_TRUE(renderer->FontHasGlyph(U'я', true));
    // A private-use character no font of the system draws: the font shows its missing-glyph box.
    ASSERT_FALSE(renderer->FontHasGlyph(U'\uE000'));

    auto* label = MakeRect(canvas, 0, 0, 200, 200)->AddComponent<Text>();
    label->SetFontSize(96);
    label->SetColor(Color::White());
    label->SetAlignment(TextAnchor::MiddleCenter);
    label->SetText("Ж");
    Frame();
    auto zhe = renderer->CaptureScreen();
    label->SetText("\xEE\x80\x80"); // U+E000
    Frame();
    auto box = renderer->CaptureScreen();

    // Rules out an empty picture, which would also differ from the box.
    EXPECT_GT(Ink(*zhe), 300);
    int differing = 0;
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x)
            differing += (zhe->GetPixel(x, y).r > 0.5f) != (box->GetPixel(x, y).r > 0.5f);
    EXPECT_GT(differing, 300) << "the glyph looks like the missing-glyph box";
}

TEST_F(CanvasRender, CharactersTheInterfaceFontLacksComeFromAFallbackFont) {
    ASSERT_FALSE(renderer->FontFile().empty()) << "no interface font found through fontconfig";
    auto* label = MakeRect(canvas, 0, 0, 200, 200)->AddComponent<Text>();
    label->SetFontSize(96);
    label->SetColor(Color::White());
    label->SetAlignment(TextAnchor::MiddleCenter);
    label->SetText("\xEE\x80\x80"); // U+E000: no font has it, the missing-glyph box
    Frame();
    // The picture every character below is compared with. It is taken at the same size and
    // alignment, so differences come from the shapes.
    auto box = renderer->CaptureScreen();

    // Chinese, Japanese, Korean, a full-width symbol and an emoji (the fonts install-deps brings).
    const std::pair<char32_t, const char*> names[] = {{U'中', "中"}, {U'あ', "あ"}, {U'한', "한"},
                                                      {U'＼', "＼"}, {U'🔥', "🔥"},   {U'🦊', "🦊"}};
    // The character is used to ask about fonts and the text to draw, so the two members of a pair
    // must stand for the same character.
    for (const auto& [character, utf8] : names) {
        // Makes sure the fallback is really put to use: if the interface font had the glyph,
        // drawing it would prove nothing.
        EXPECT_FALSE(renderer->FontHasGlyph(character)) << utf8 << " is not in the interface font";
        EXPECT_NE(renderer->FontFileFor(character), renderer->FontFile()) << utf8 << ": no fallback found";
        label->SetText(utf8);
        Frame();
        auto shot = renderer->CaptureScreen();
        int differing = 0;
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x)
                differing += (shot->GetPixel(x, y).r > 0.5f) != (box->GetPixel(x, y).r > 0.5f);
        EXPECT_GT(Ink(*shot), 100) << utf8;
        EXPECT_GT(differing, 300) << utf8 << " looks like the missing-glyph box";
    }
    // Asked after the fallbacks have been used, so it also shows that they do not take over
    // characters the interface font has.
    EXPECT_EQ(renderer->FontFileFor(U'Ж'), renderer->FontFile()) << "the interface font keeps its own";

    // A name that mixes scripts lays out on one line: each run after the one before it.
    label->SetFontSize(40);
    label->SetText("Ab");
    Frame();
    // The ink of the Latin part alone. The longer text must add more than 200 lit pixels to it,
    // which it would not if the Chinese run were dropped or drawn over the first letters.
    int latinOnly = Ink(*renderer->CaptureScreen());
    label->SetText("Ab中文");
    Frame();
    EXPECT_GT(Ink(*renderer->CaptureScreen()), latinOnly + 200);
}

TEST_F(CanvasRender, ALabelCutShortEndsInAnEllipsis) {
    // Room for two lines of one word each: the third word does not fit.
    auto* label = MakeRect(canvas, 10, 100, 110, 60)->AddComponent<Text>();
    label->SetFontSize(24);
    label->SetColor(Color::White());
    // The reference: the same two lines, broken by hand, with nothing left out. The longer text
    // wraps to these lines as well, so what differs inside the label is the ellipsis.
    label->SetText("Pink\nHoodie");
    Frame();
    auto whole = renderer->CaptureScreen();
    label->SetText("Pink Hoodie Girl");
    Frame();
    auto cut = renderer->CaptureScreen();
    int differing = 0;
    // These ranges are the label's rectangle: 110 wide from 10 and 60 high from 100.
    for (int y = 100; y < 160; ++y)
        for (int x = 10; x < 120; ++x)
            differing += (whole->GetPixel(x, y).r > 0.5f) != (cut->GetPixel(x, y).r > 0.5f);
    EXPECT_GT(differing, 10) << "the dropped line left no \"…\" behind";
    // Everything below the label's lower edge must stay dark. ASSERT stops at the first lit pixel
    // instead of reporting thousands.
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < kSize; ++x)
            ASSERT_LE(cut->GetPixel(x, y).r, 0.5f) << "the third line was drawn below the label";
}

TEST_F(CanvasRender, ABoxFittedToItsTextShowsEveryLine) {
    const std::string answer = "В файл games/com.mojang/minecraftpe/custom.png в памяти устройства — "
                               "оттуда Minecraft берёт собственный скин игрока.";
    // Rows of the screen with ink: each line of text adds a band of them.
    auto inkRows = [&] {
        // Counting rows instead of comparing positions lets the two texts sit at different
        // heights. The inner loop ends at the first lit pixel of a row.
        auto shot = renderer->CaptureScreen();
        int rows = 0;
        for (int y = 0; y < kSize; ++y) {
            bool ink = false;
            for (int x = 0; x < kSize && !ink; ++x)
                ink = shot->GetPixel(x, y).r > 0.5f;
            rows += ink;
        }
        return rows;
    };
    // As wide as the box below and with the same font size, so the text breaks into the same
    // lines, but high enough to hold them all.
    auto* reference = MakeRect(canvas, 0, 0, 200, 200)->AddComponent<Text>();
    reference->SetFontSize(16);
    reference->SetColor(Color::White());
    reference->SetText(answer);
    Frame();
    const int whole = inkRows();
    // Hidden from here on, or its ink would be counted along with that of the box.
    reference->gameObject()->SetActive(false);

    // Made for two lines, as a box sized by hand for a shorter answer would be.
    GameObject* box = MakeRect(canvas, 0, 0, 200, 40, "Answer");
    auto* text = MakeRect(box->transform(), 0, 0, 0, 0, "Text")->AddComponent<Text>();
    // Stretched to all four sides of its parent with a size of zero, so the text's rectangle grows
    // along when the box is made higher.
    text->rectTransform()->SetAnchors({0, 0}, {1, 1});
    text->SetFontSize(16);
    text->SetColor(Color::White());
    text->SetText(answer);
    Frame();
    EXPECT_LT(inkRows(), whole) << "the short box drops lines";

    auto* fit = box->AddComponent<kit::FitTextHeight>();
    fit->_text = text;
    Frame();
    // One frame for the fitting to set the height and one more for the text to be drawn in the new
    // rectangle.
    Frame();
    EXPECT_EQ(inkRows(), whole) << "the fitted box shows all of the text";
    // Confirms that the box itself grew from its 40, and not that the text was let out of it.
    EXPECT_GT(box->rectTransform()->sizeDelta().y, 40);
}

TEST_F(CanvasRender, AFittedTitleStaysInsideItsRectangle) {
    // The ink's columns, leftmost and rightmost.
    auto inkColumns = [&] {
        auto shot = renderer->CaptureScreen();
        int left = kSize, right = -1;
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x)
                if (shot->GetPixel(x, y).r > 0.5f) left = std::min(left, x), right = std::max(right, x);
        return std::pair{left, right};
    };
    auto* title = MakeRect(canvas, 60, 80, 80, 40, "Title")->AddComponent<Text>();
    title->SetFontSize(20);
    title->SetBold(true);
    title->SetColor(Color::White());
    title->SetAlignment(TextAnchor::MiddleCenter);
    // Lets the text run on one line past its rectangle, which spans 60 to 140. The ASSERT below
    // checks that it does, since otherwise there would be nothing to fit.
    title->SetHorizontalOverflow(Text::HorizontalWrap::Overflow);
    title->SetText("A very long skin name");
    Frame();
    auto [left, right] = inkColumns();
    ASSERT_TRUE(left < 60 || right > 140) << "the unfitted title should run past its rectangle";

    auto* fit = title->gameObject()->AddComponent<kit::FitTextWidth>();
    fit->_text = title;
    fit->_size = 20;
    fit->_smallSize = 12;
    Frame();
    // Overwrites the two names bound above, so the same limits are now checked for the fitted
    // title.
    std::tie(left, right) = inkColumns();
    EXPECT_GE(left, 60);
    EXPECT_LE(right, 140);
    // The long title ends up at the small size, and the two checks above show that its ink is kept
    // inside as well.
    EXPECT_EQ(title->fontSize(), 12);

    title->SetText("Knight");
    Frame();
    // The fit goes both ways: after a long title has shrunk the text, a short one gets the full
    // size and its overflow mode again.
    EXPECT_EQ(title->fontSize(), 20) << "a title that fits keeps its size";
    EXPECT_EQ(title->horizontalOverflow(), Text::HorizontalWrap::Overflow);
}

TEST_F(CanvasRender, TextWrapsInsideItsRectangleAndFollowsItsAlignment) {
    auto* label = MakeRect(canvas, 20, 20, 160, 160)->AddComponent<Text>();
    label->SetFontSize(24);
    label->SetColor(Color::White());
    label->SetText("Скины для Minecraft на каждый день");
    label->SetAlignment(TextAnchor::UpperLeft);
    Frame();
    auto shot = renderer->CaptureScreen();
    int left = kSize, right = 0, bottom = kSize, top = 0;
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x)
            if (shot->GetPixel(x, y).r > 0.5f) {
                left = std::min(left, x), right = std::max(right, x);
                bottom = std::min(bottom, y), top = std::max(top, y);
            }
    EXPECT_GE(left, 20);
    EXPECT_LE(right, 180) << "a line ran past the rectangle instead of wrapping";
    EXPECT_LE(top, 180);
    // The rectangle ends at 180, so the first line must have ink within 20 pixels of its upper
    // edge.
    EXPECT_GT(top, 160) << "upper alignment puts the first line at the top";
    // Together with the check above, the ink spans more than 40 rows, which a single line of size
    // 24 does not reach.
    EXPECT_LT(bottom, 120) << "the text takes several lines";

    label->SetAlignment(TextAnchor::LowerRight);
    Frame();
    shot = renderer->CaptureScreen();
    EXPECT_LT(Ink(*renderer->CaptureScreen()), kSize * kSize);
    bool inkNearBottom = false;
    // Looks at the right part, just above the lower edge at 20. Two rows are sampled because one
    // alone could fall in a gap between strokes.
    for (int x = 100; x < 180; ++x)
        inkNearBottom |= shot->GetPixel(x, 25).r > 0.5f || shot->GetPixel(x, 30).r > 0.5f;
    EXPECT_TRUE(inkNearBottom) << "lower alignment puts the last line at the bottom";
}

TEST_F(CanvasRender, AFocusedInputFieldShowsACaretAfterItsText) {
    GameObject* fieldObject = MakeRect(canvas, 20, 80, 160, 40, "Field");
    auto* field = fieldObject->AddComponent<InputField>();
    auto* label = MakeRect(fieldObject->transform(), 0, 0, 160, 40, "Text")->AddComponent<Text>();
    label->SetFontSize(24);
    label->SetColor(Color::White());
    label->SetAlignment(TextAnchor::MiddleLeft);
    // The label has to be attached, because it is what draws the field's text.
    field->SetTextComponent(label);
    field->SetText("ab");
    // Columns of the field's row that have ink, left to right.
    auto inkColumns = [&] {
        auto shot = renderer->CaptureScreen();
        std::vector<int> columns;
        for (int x = 0; x < kSize; ++x)
            for (int y = 80; y < 120; ++y)
                if (shot->GetPixel(x, y).r > 0.5f) {
                    columns.push_back(x);
                    // Leaves the column after its first lit pixel, so each one is listed once and
                    // in rising order; back() is then the rightmost.
                    break;
                }
        return columns;
    };
    Frame();
    std::vector<int> unfocused = inkColumns();
    // back() on an empty list is undefined, so both lists are checked before they are used.
    ASSERT_FALSE(unfocused.empty());

    field->ActivateInputField();
    Frame(); // early in the blink's visible half
    std::vector<int> focused = inkColumns();
    ASSERT_FALSE(focused.empty());
    EXPECT_GT(focused.back(), unfocused.back()) << "a caret right of the text";
    // The caret has to stand close behind the text, less than 8 pixels on, and not at the far end
    // of the field.
    EXPECT_LT(focused.back(), unfocused.back() + 8);
}

} // namespace
