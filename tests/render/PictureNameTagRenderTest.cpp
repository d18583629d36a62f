// The saved picture carries the name tag while it shows on screen: the pill where the screen has
// it, at the picture's scale, with its text drawn in the interface font.
#include "platform/scene3d/Camera.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "preview/PictureSaver.h"
#include "tests/render/GlTestSupport.h"

using namespace engine;

namespace {

class PictureNameTag : public GlTest {
protected:
    void SetUp() override {
        GlTest::SetUp();
        if (IsSkipped()) return;
        GameObject* eye = GameObject::Create("Camera");
        eye->transform()->SetPosition({0, 0, -3});
        camera = eye->AddComponent<Camera>();
        GameObject* canvas = MakeCanvas();
        GameObject* pillObject = MakeRect(canvas->transform(), 50, 120, 100, 30, "Tag");
        pill = pillObject->AddComponent<Image>();
        pill->SetColor({0, 0, 0, 0.45f});
        GameObject* label = MakeRect(pillObject->transform(), 0, 0, 100, 30, "Text");
        text = label->AddComponent<Text>();
        text->SetText("Steve");
        text->SetFontSize(18);
        text->SetColor(Color::White());
        saver = GameObject::Create("Saver")->AddComponent<PictureSaver>();
        saver->_camera = camera;
        saver->_nameTag = pill;
        saver->_nameTagText = text;
        Frame();
    }

    struct Seen {
        int pill = 0;    // the pill's own translucent dark
        int glyphs = 0;  // opaque light text pixels
        int outside = 0; // anything drawn away from the pill
    };
    Seen Look(const Texture2D& picture) {
        Seen s;
        // The pill at twice its screen place: x 100..300, y 240..300.
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                Color32 p = ToColor32(picture.GetPixel(x, y));
                bool inPill = x >= 104 && x < 296 && y >= 244 && y < 296;
                bool nearPill = x >= 96 && x < 304 && y >= 236 && y < 304;
                if (inPill && Near(p, {0, 0, 0, 115}, 3)) ++s.pill;
                if (inPill && p.a > 200 && p.r > 200 && p.g > 200 && p.b > 200) ++s.glyphs;
                if (!nearPill && p.a > 0) ++s.outside;
            }
        }
        return s;
    }

    Camera* camera = nullptr;
    Image* pill = nullptr;
    Text* text = nullptr;
    PictureSaver* saver = nullptr;
};

TEST_F(PictureNameTag, TheShownTagIsInThePictureAndAHiddenOneIsNot) {
    auto picture = saver->TakePicture();
    ASSERT_EQ(picture->width(), 2 * kSize);
    Seen shown = Look(*picture);
    EXPECT_GT(shown.pill, 5000) << "most of the 192 x 52 pill's inside is its dark";
    EXPECT_GT(shown.glyphs, 60) << "the title's letters";
    EXPECT_EQ(shown.outside, 0);

    pill->gameObject()->SetActive(false);
    Seen hidden = Look(*saver->TakePicture());
    EXPECT_EQ(hidden.pill, 0);
    EXPECT_EQ(hidden.glyphs, 0);
}

} // namespace
