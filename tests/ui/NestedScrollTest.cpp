/*
 * Drags a finger over a vertical snapping list whose rows each hold a horizontal strip, and checks
 * which of the two moves. The strip's ScrollRect and a HandOver sit on one object; HandOver picks
 * the direction once, when the drag begins, and then either stays out or passes begin, drag and
 * end to the outer Scroller. While it passes them on, the strip's ScrollRect is disabled, and the
 * end of the drag turns it back on.
 */
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Scroller.h"
#include "platform/ui/SnapScrollList.h"
#include "tests/ui/UiTestSupport.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace engine;

namespace {

// Hands drags that run mostly across its strip to an outer scroller, the way the carousel's
// rows pass vertical drags to the carousel.
class HandOver : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
    SKINSHELF_COMPONENT(HandOver)
public:
    Ref<Scroller> outer;
    // True from a begin that was handed over until its end, so the strip's own drags are not
    // forwarded to the outer scroller.
    bool handing = false;
    void OnBeginDrag(PointerEventData& d) override {
        float dx = std::fabs(d.position.x - d.pressPosition.x);
        float dy = std::fabs(d.position.y - d.pressPosition.y);
        // A tie stays with the strip: 10 across and 10 up returns here, while 5 across and 15 up
        // goes on.
        if (dy <= dx) return;
        handing = true;
        // Switched off before the outer scroller starts, or one finger would move both the strip
        // and the list.
        GetComponent<ScrollRect>()->SetEnabled(false);
        outer->OnBeginDrag(d);
    }
    void OnDrag(PointerEventData& d) override {
        if (handing) outer->OnDrag(d);
    }
    void OnEndDrag(PointerEventData& d) override {
        if (!handing) return;
        handing = false;
        // Without this the strip would ignore drags after its first hand-over.
        GetComponent<ScrollRect>()->SetEnabled(true);
        outer->OnEndDrag(d);
    }
};

struct Row {
    int number;
};
struct NoContext {};

class StripRow : public SnapScrollCell<Row, NoContext> {
    SKINSHELF_COMPONENT(StripRow)
public:
    // Binding touches nothing, so it leaves the strip's scroll offset alone.
    void UpdateContent(const Row&) override {}
};

class Carousel : public SnapScrollList<Row, NoContext> {
    SKINSHELF_COMPONENT(Carousel)
public:
    Template CellTemplate() const override {
        return [](Transform* parent) {
            auto* row = GameObject::CreateUI("Row", parent);
            // Stretched across the list's width; the 200 below is the height and has to agree with
            // CellSize.
            row->rectTransform()->SetAnchors({0, 0.5f}, {1, 0.5f});
            row->rectTransform()->SetSizeDelta({0, 200});
            row->AddComponent<StripRow>();
            auto* strip = UiTest::Box("Strip", row->transform(), 0, 50, 540, 100);
            auto* content = UiTest::Box("Content", strip->transform(), 0, 0, 1500, 100);
            auto* scroll = strip->AddComponent<ScrollRect>();
            scroll->SetContent(content->rectTransform());
            scroll->SetVertical(false);
            scroll->SetInertia(false);
            strip->AddComponent<HandOver>();
            return row;
        };
    }
    float CellSize() const override { return 200; }
};

struct NestedFixture : ::testing::Test {
    UiTest t;
    Carousel* carousel = nullptr;
    Scroller* scroller = nullptr;

    void SetUp() override {
        Canvas* canvas = t.MakeCanvas();
        auto* view = UiTest::Box("Carousel", canvas->transform(), 0, 0, 540, 960);
        carousel = view->AddComponent<Carousel>();
        scroller = carousel->scroller();
        scroller->SetInertia(false);
        carousel->SetSnapAlignment(0);
        carousel->UpdateContents(std::vector<Row>(10, Row{0}));
        // The template leaves outer unset, so it is wired here, after UpdateContents has given the
        // list its cells. A handed-over drag dereferences it.
        for (SnapScrollCellBase* c : carousel->Cells())
            c->gameObject()->GetComponentInChildren<HandOver>()->outer = Ref<Scroller>(scroller);
    }
    // The first row's strip: row 0 spans y 760..960, its strip y 810..910.
    RectTransform* StripContent() const {
        for (SnapScrollCellBase* c : carousel->Cells())
            if (c->Index() == 0) return c->transform()->Find("Strip/Content")->gameObject()->rectTransform();
        return nullptr;
    }
    // Two moves, so that one can begin the drag and the next carry it on. Both lie on one line, so
    // HandOver sees the same direction at either: 10 sideways and 30 up is 5 and 15 at the halfway
    // point.
    void Drag(Vector2 from, Vector2 to) {
        t.Down(from);
        t.Move(from + (to - from) * 0.5f);
        t.Move(to);
        t.Up(to);
    }
};

TEST_F(NestedFixture, ADragMostlyAcrossTheStripScrollsTheOuterList) {
    Drag({300, 860}, {290, 890}); // 30 up, 10 sideways
    EXPECT_FLOAT_EQ(StripContent()->anchoredPosition().x, 0) << "the strip stays";
    EXPECT_GT(scroller->position(), 0);
    // At most 30 of a row's 200 units were scrolled, 0.15 of a row, so snapping goes back to row
    // 0.
    t.Frames(30);
    EXPECT_FLOAT_EQ(scroller->position(), 0) << "the outer list snaps back to its first row";
}

TEST_F(NestedFixture, ADragAlongTheStripScrollsTheStripAndAfterAHandOverItScrollsAgain) {
    // Fetched before the scrolling, so it still points to this strip after row 0 has left the view
    // and its cell is hidden.
    RectTransform* strip = StripContent();
    Drag({300, 860}, {270, 850}); // 30 sideways, 10 down
    EXPECT_LT(strip->anchoredPosition().x, 0);
    EXPECT_FLOAT_EQ(scroller->position(), 0);
    float x = strip->anchoredPosition().x;
    t.Down({300, 860});
    t.Move({300, 871}); // the drag begins here, handed over
    t.Move({300, 1071});
    t.Up({300, 1071});
    t.Frames(30);
    EXPECT_FLOAT_EQ(strip->anchoredPosition().x, x);
    EXPECT_FLOAT_EQ(scroller->position(), 1) << "200 units up: one row";
    // The first row scrolled out of the view (its cell hid) during the drag; it still heard the
    // drag end, so its strip works again and the outer list is not left dragging.
    EXPECT_FALSE(strip->gameObject()->activeInHierarchy());
    EXPECT_TRUE(strip->parent()->gameObject()->GetComponent<ScrollRect>()->enabled());
    EXPECT_FALSE(scroller->isDragging());
    // Row 1 now holds the top; its strip takes a sideways drag again.
    Drag({300, 860}, {200, 860});
    bool moved = false;
    // Searched by index because row 1 sits in another cell than the strip held above.
    for (SnapScrollCellBase* c : carousel->Cells())
        if (c->Index() == 1)
            moved =
                c->transform()->Find("Strip/Content")->gameObject()->rectTransform()->anchoredPosition().x <
                0;
    EXPECT_TRUE(moved);
    EXPECT_FLOAT_EQ(scroller->position(), 1);
}

TEST_F(NestedFixture, ADiagonalDragStaysWithTheStrip) {
    Drag({300, 860}, {280, 880});
    EXPECT_LT(StripContent()->anchoredPosition().x, 0);
    EXPECT_FLOAT_EQ(scroller->position(), 0);
}

} // namespace
