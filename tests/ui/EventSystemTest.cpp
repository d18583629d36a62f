/*
 * Checks which object receives pointer events and in what order. Small recorder components append
 * "name:event" to one global list, the tests feed finger input through t, and the list is then
 * compared with the expected sequence. The cases cover clicks, the drag threshold, the climb from
 * the hit object to a parent with a handler, stacking, clipping, several fingers, and handlers
 * that fail, are hidden or are destroyed. Some tests ask the event system for its raycast results
 * directly.
 */
#include "platform/ui/EventSystem.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectMask2D.h"
#include "tests/ui/UiTestSupport.h"

#include <gtest/gtest.h>
#include <stdexcept>

using namespace engine;

namespace {

// Shared by the recorders of the whole file and outliving each fixture, so SetUp has to clear it.
std::vector<std::string> g_events;

// The entry starts with the name of the object that owns the component, so a test can tell from
// the list which object in the hierarchy was chosen.
void Note(const Component* c, const char* what) {
    g_events.push_back(c->gameObject()->name() + ":" + what);
}

class PressRecorder : public Component, public IPointerDownHandler, public IPointerUpHandler {
    SKINSHELF_COMPONENT(PressRecorder)
public:
    void OnPointerDown(PointerEventData&) override { Note(this, "down"); }
    void OnPointerUp(PointerEventData&) override { Note(this, "up"); }
};

class ClickRecorder : public Component, public IPointerClickHandler {
    SKINSHELF_COMPONENT(ClickRecorder)
public:
    void OnPointerClick(PointerEventData&) override { Note(this, "click"); }
};

// Besides noting the events, it keeps the press position given at the start and the latest drag
// position, so tests can check the event data as well as the order.
class DragRecorder : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
    SKINSHELF_COMPONENT(DragRecorder)
public:
    Vector2 lastPosition{0, 0};
    Vector2 pressPosition{0, 0};
    void OnBeginDrag(PointerEventData& d) override {
        pressPosition = d.pressPosition;
        Note(this, "begin");
    }
    void OnDrag(PointerEventData& d) override {
        lastPosition = d.position;
        Note(this, "drag");
    }
    void OnEndDrag(PointerEventData&) override { Note(this, "end"); }
};

// Throws from its handler to show that one failing component does not stop the event from being
// handled further.
class Thrower : public Component, public IPointerDownHandler {
    SKINSHELF_COMPONENT(Thrower)
public:
    void OnPointerDown(PointerEventData&) override { throw std::runtime_error("boom"); }
};

struct EventSystemFixture : ::testing::Test {
    UiTest t;
    Canvas* canvas = nullptr;
    void SetUp() override {
        g_events.clear();
        canvas = t.MakeCanvas();
    }
    // Without a parent the box goes on the canvas. Coordinates count from the parent's lower left
    // corner, so a child at (0, 0) of a parent at (100, 100) starts at (100, 100) on screen.
    GameObject* Box(const std::string& name, float x, float y, float w, float h,
                    Transform* parent = nullptr) {
        return UiTest::Box(name, parent ? parent : canvas->transform(), x, y, w, h);
    }
    std::vector<std::string> Events() const { return g_events; }
};

using V = std::vector<std::string>;

TEST_F(EventSystemFixture, TapSendsDownUpAndClick) {
    auto* button = Box("Button", 100, 100, 200, 100);
    button->AddComponent<PressRecorder>();
    button->AddComponent<ClickRecorder>();
    t.Down({150, 150});
    EXPECT_EQ(Events(), V({"Button:down"}));
    // The release is about 14 px from the press, more than the default threshold of 10, and still
    // clicks, because nothing here handles drags.
    t.Up({160, 140});
    EXPECT_EQ(Events(), V({"Button:down", "Button:up", "Button:click"}));
}

TEST_F(EventSystemFixture, ReleaseOutsideThePressedObjectSendsUpButNoClick) {
    auto* button = Box("Button", 100, 100, 200, 100);
    button->AddComponent<PressRecorder>();
    button->AddComponent<ClickRecorder>();
    t.Down({150, 150});
    t.Move({155, 150});
    // The up goes to the object that was pressed, not to the one under the finger, so a pressed
    // control can let go. The click needs the release to be over that object.
    t.Up({400, 400});
    EXPECT_EQ(Events(), V({"Button:down", "Button:up"}));
}

TEST_F(EventSystemFixture, ReleaseOverAChildWithoutItsOwnHandlerStillClicks) {
    auto* button = Box("Button", 100, 100, 200, 100);
    button->AddComponent<ClickRecorder>();
    Box("Label", 0, 0, 50, 50, button->transform());
    // The press is on the bare button and the release on Label, which covers x 100 to 150 and y
    // 100 to 150. Label has no click handler, so the search climbs to Button and finds the object
    // that was pressed.
    t.Down({250, 150});
    t.Up({110, 110});
    EXPECT_EQ(Events(), V({"Button:click"}));
}

TEST_F(EventSystemFixture, DragStartsAtTheThresholdAndSuppressesTheClick) {
    auto* list = Box("List", 0, 0, 540, 960);
    list->AddComponent<DragRecorder>();
    list->AddComponent<ClickRecorder>();
    t.Down({100, 100});
    t.Move({100, 109}); // 9 px: still a tap
    EXPECT_EQ(Events(), V());
    t.Move({100, 110}); // 10 px: the drag begins and moves
    EXPECT_EQ(Events(), V({"List:begin", "List:drag"}));
    t.Move({100, 150});
    // The release adds no drag of its own, since the position is that of the last move. Once a
    // drag has begun there is no click, although the finger is still over the list.
    t.Up({100, 150});
    EXPECT_EQ(Events(), V({"List:begin", "List:drag", "List:drag", "List:end"}));
    // The handler is given the point of the press, not (100, 110), where the threshold was
    // reached.
    EXPECT_EQ(list->GetComponent<DragRecorder>()->pressPosition, Vector2(100, 100));
}

TEST_F(EventSystemFixture, AControlInADraggedListLetsGoWhenTheDragBegins) {
    auto* list = Box("List", 0, 0, 540, 960);
    list->AddComponent<DragRecorder>();
    auto* item = Box("Item", 0, 0, 200, 200, list->transform());
    item->AddComponent<PressRecorder>();
    item->AddComponent<ClickRecorder>();
    t.Down({100, 100});
    // Moving 30 px starts the list's drag. Item gets its up before the list gets its begin, so a
    // control is not left looking pressed while the list moves.
    t.Move({100, 130});
    EXPECT_EQ(Events(), V({"Item:down", "Item:up", "List:begin", "List:drag"}));
    // Returning to the press point does not bring the click back: the finger is over Item again,
    // but the press already belongs to the drag.
    t.Move({100, 100});
    t.Up({100, 100});
    EXPECT_EQ(Events(), V({"Item:down", "Item:up", "List:begin", "List:drag", "List:drag", "List:end"}));
}

TEST_F(EventSystemFixture, ThresholdIsSettable) {
    t.events->SetDragThreshold(30);
    Box("List", 0, 0, 540, 960)->AddComponent<DragRecorder>();
    t.Down({100, 100});
    // 25 px is past the default of 10 but short of 30, so nothing starts until the move to 31 px.
    t.Move({100, 125});
    EXPECT_EQ(Events(), V());
    t.Move({100, 131});
    EXPECT_EQ(Events(), V({"List:begin", "List:drag"}));
}

TEST_F(EventSystemFixture, DragGoesToTheNearestDragHandlerAboveTheHit) {
    auto* outer = Box("Outer", 0, 0, 540, 960);
    outer->AddComponent<DragRecorder>();
    auto* strip = Box("Strip", 0, 100, 540, 300, outer->transform());
    strip->AddComponent<DragRecorder>();
    auto* item = Box("Item", 10, 10, 100, 100, strip->transform());
    item->AddComponent<ClickRecorder>();
    // The press hits Item, which handles clicks but not drags. The search climbs to Strip and
    // stops there, so Outer hears nothing.
    t.Drag({50, 150}, {50, 250}, 2);
    EXPECT_EQ(Events(), V({"Strip:begin", "Strip:drag", "Strip:drag", "Strip:end"}));
    EXPECT_EQ(strip->GetComponent<DragRecorder>()->lastPosition, Vector2(50, 250));
}

TEST_F(EventSystemFixture, DisabledHandlersArePassedOver) {
    auto* outer = Box("Outer", 0, 0, 540, 960);
    outer->AddComponent<DragRecorder>();
    auto* strip = Box("Strip", 0, 100, 540, 300, outer->transform());
    // A disabled handler counts as absent, so the search goes on from Strip to Outer, which then
    // receives the whole drag.
    strip->AddComponent<DragRecorder>()->SetEnabled(false);
    t.Drag({50, 150}, {50, 250}, 1);
    EXPECT_EQ(Events(), V({"Outer:begin", "Outer:drag", "Outer:end"}));
}

TEST_F(EventSystemFixture, AHandlerHiddenMidDragStillHearsTheDragEnd) {
    auto* outer = Box("Outer", 0, 0, 540, 960);
    auto* strip = Box("Strip", 0, 100, 540, 300, outer->transform());
    strip->AddComponent<DragRecorder>();
    t.Down({50, 150});
    t.Move({50, 200});
    // The move after this adds no drag entry, but the end still arrives, so a handler can drop
    // whatever state it set up at the beginning.
    strip->SetActive(false);
    t.Move({50, 250});
    t.Up({50, 250});
    EXPECT_EQ(Events(), V({"Strip:begin", "Strip:drag", "Strip:end"}));
}

TEST_F(EventSystemFixture, TopmostTargetWins) {
    auto* back = Box("Back", 0, 0, 300, 300);
    back->AddComponent<ClickRecorder>();
    auto* front = Box("Front", 100, 100, 300, 300);
    front->AddComponent<ClickRecorder>();
    t.Tap({150, 150}); // overlap: the later sibling is drawn on top
    t.Tap({50, 50});   // only the back one
    // Moving Front to the first place draws it below Back, so the same tap in the overlap now
    // reaches Back.
    front->transform()->SetAsFirstSibling();
    t.Tap({150, 150});
    EXPECT_EQ(Events(), V({"Front:click", "Back:click", "Back:click"}));
}

TEST_F(EventSystemFixture, HigherCanvasSortingOrderWinsOverDrawingOrder) {
    Canvas* popup = t.MakeCanvas("Popup");
    popup->SetSortingOrder(5);
    auto* dialog = UiTest::Box("Dialog", popup->transform(), 0, 0, 200, 200);
    dialog->AddComponent<ClickRecorder>();
    // Created later in a lower canvas: drawn under the popup.
    Canvas* base = t.MakeCanvas("Base");
    UiTest::Box("Panel", base->transform(), 0, 0, 540, 960)->AddComponent<ClickRecorder>();
    // (100, 100) lies in both Dialog and Panel, while (300, 300) is outside the 200 x 200 dialog
    // and so reaches the panel.
    t.Tap({100, 100});
    t.Tap({300, 300});
    EXPECT_EQ(Events(), V({"Dialog:click", "Panel:click"}));
    // The full list also contains covered objects, topmost first, so Panel is expected behind
    // Dialog.
    auto hits = t.events->RaycastAll({100, 100});
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].gameObject, dialog);
}

TEST_F(EventSystemFixture, OnlyActiveEnabledUnclippedRaycastTargetsAreHit) {
    auto* view = Box("View", 100, 100, 200, 200, nullptr);
    // View keeps clipping its children but can't be hit itself, so a miss on a child gives null
    // instead of View.
    view->GetComponent<Image>()->SetRaycastTarget(false);
    view->AddComponent<RectMask2D>();
    auto* inside = Box("Inside", 0, 0, 100, 100, view->transform());
    // On screen it spans x 250 to 450, and the view ends at 300: the part at 280 can be hit, the
    // part at 350 can't.
    auto* sticking = Box("Sticking", 150, 0, 200, 100, view->transform()); // reaches past the view
    auto* hidden = Box("Hidden", 0, 150, 50, 50, view->transform());
    hidden->SetActive(false);
    auto* group = Box("Group", 0, 0, 50, 50, nullptr);
    group->AddComponent<CanvasGroup>()->SetBlocksRaycasts(false);

    EXPECT_EQ(t.events->Raycast({150, 150}), inside);
    EXPECT_EQ(t.events->Raycast({280, 150}), sticking);
    EXPECT_EQ(t.events->Raycast({350, 150}), nullptr) << "clipped by the view";
    EXPECT_EQ(t.events->Raycast({120, 270}), nullptr) << "inactive";
    EXPECT_EQ(t.events->Raycast({250, 250}), nullptr) << "not a raycast target";
    EXPECT_EQ(t.events->Raycast({20, 20}), nullptr) << "group does not block raycasts";
    // Disabling just the graphic is enough to lose the hit, though the object stays active.
    inside->GetComponent<Image>()->SetEnabled(false);
    EXPECT_EQ(t.events->Raycast({150, 150}), nullptr) << "disabled graphic";
}

TEST_F(EventSystemFixture, PointerOverGameObjectIsPerFinger) {
    Box("Button", 0, 0, 100, 100);
    t.engine.input().FingerDown(0, {50, 50});
    t.engine.input().FingerDown(1, {300, 300});
    t.Frames(1);
    EXPECT_TRUE(t.events->IsPointerOverGameObject(0));
    EXPECT_FALSE(t.events->IsPointerOverGameObject(1));
    EXPECT_FALSE(t.events->IsPointerOverGameObject(2)) << "no such finger";
    // The second finger slides onto the button without a new press, so the answer follows its
    // current position, not where it went down.
    t.Move({60, 60}, 1);
    EXPECT_TRUE(t.events->IsPointerOverGameObject(1));
}

TEST_F(EventSystemFixture, TwoFingersPressTwoObjects) {
    auto* a = Box("A", 0, 0, 100, 100);
    a->AddComponent<ClickRecorder>();
    auto* b = Box("B", 200, 0, 100, 100);
    b->AddComponent<ClickRecorder>();
    t.engine.input().FingerDown(0, {50, 50});
    t.engine.input().FingerDown(1, {250, 50});
    t.Frames(1);
    // The fingers are lifted in reverse order and the clicks come in that order, so each finger
    // keeps its own pressed object.
    t.Up({250, 50}, 1);
    t.Up({50, 50}, 0);
    EXPECT_EQ(Events(), V({"B:click", "A:click"}));
}

TEST_F(EventSystemFixture, AFailingHandlerIsLoggedAndTheFrameGoesOn) {
    auto* a = Box("A", 0, 0, 100, 100);
    a->AddComponent<Thrower>();
    a->AddComponent<ClickRecorder>();
    t.Tap({50, 50});
    // The log entry names the component type, the handler and the exception's message. The click
    // that follows shows that the press itself survived the exception.
    EXPECT_TRUE(Debug::Contains("Thrower.OnPointerDown failed: boom"));
    EXPECT_EQ(Events(), V({"A:click"}));
}

TEST_F(EventSystemFixture, ADestroyedPressedObjectGetsNothingMore) {
    auto* a = Box("A", 0, 0, 100, 100);
    a->AddComponent<PressRecorder>();
    a->AddComponent<ClickRecorder>();
    t.Down({50, 50});
    // The object goes away while the finger is still down. The later release must not reach it, so
    // neither an up nor a click joins the recorded down.
    Destroy(a);
    t.Frames(1);
    t.Up({50, 50});
    EXPECT_EQ(Events(), V({"A:down"}));
}

} // namespace
