/*
 * Puts a joystick behind a button and checks which of them a touch, a drag, a lost focus or a key
 * reaches. The fixture's listeners turn events into a click count and a string of words, which
 * each test compares after acting through the pointer and key helpers. The last two tests do
 * without that scene and ask canvases directly for their drawing order and their hits. Those hits
 * are also held against a plain walk over the graphics, so the two ways of finding a target must
 * agree.
 */
#include "canvas_test.h"
#include "engine/ui/joystick.h"
#include "engine/ui/ui_system.h"
#include "engine/world/world.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class PointerTest : public CanvasTest {
protected:
    // The members below are initialised before this body runs, so the button and its relay already
    // exist when listeners are hung on them.
    PointerTest() {
        button.onClick.Add([this] { ++clicks; });
        relay.onDown.Add([this] { heard += "down "; });
        relay.onDrag.Add([this] { heard += "drag "; });
        relay.onExit.Add([this] { heard += "exit "; });
        relay.onUp.Add([this] { heard += "up "; });
    }

    // Compares the count before and after the tap, so clicks from earlier in a test do not matter.
    bool TapClicks() {
        const int before = clicks;
        TapAt(kMiddle);
        return clicks > before;
    }

    // Declaration order matters: the stick is added first and so lies behind the group, the button
    // needs the group, and the relay needs the button's object.
    Joystick& stick = AddControl<Joystick>(canvas, {540, 960});
    CanvasGroup& group = Add<CanvasGroup>(canvas);
    Button& button = AddControl<Button>(group);
    PointerRelay& relay = button.GetObject().AddComponent<PointerRelay>();
    int clicks = 0;
    // Each word ends in a space, so expected strings must end in one too.
    std::string heard;
};

TEST_F(PointerTest, TheTopmostGraphicTakesTheTouchHoweverClearItIs) {
    Add(button, {20, 20});
    EXPECT_TRUE(TapClicks()) << "a child's touch belongs to the button";

    // The cover is added last and lies over the button. Zero alpha hides it but does not stop it
    // from taking the touch.
    Image& cover = Add(canvas);
    cover.SetAlpha(0);
    EXPECT_FALSE(TapClicks());
    EXPECT_THAT(ui::TappableButtons(), IsEmpty());

    // At zero scale the cover has no area left to hit, so the button is reached again.
    cover.GetTransform().SetLocalScale(kZero);
    EXPECT_TRUE(TapClicks());
    cover.GetTransform().SetLocalScale(kOne);
    // The cover is back at full size, but as first sibling it is drawn before the button and loses
    // to it.
    cover.GetTransform().SetAsFirstSibling();
    EXPECT_TRUE(TapClicks());

    Canvas& other = MakeCanvas();
    Add(other);
    // The sorting order decides between canvases: at -1 the other one lies beneath the button's,
    // at 1 above it.
    other.sortingOrder = -1;
    EXPECT_TRUE(TapClicks());
    other.sortingOrder = 1;
    EXPECT_FALSE(TapClicks());
    // The canvas is still on top, but without its raycaster it takes no touches.
    other.GetComponent<UiRaycaster>()->SetEnabled(false);
    EXPECT_TRUE(TapClicks());
}

TEST_F(PointerTest, EachGateStopsTheClickButNotTheOtherHandlers) {
    // Each entry opens or closes one condition for clicking. The relay is a separate component, so
    // it hears down and up whichever gate is shut.
    const std::function<void(bool)> gates[] = {[this](bool open) { button.SetInteractable(open); },
                                               [this](bool open) { button.SetEnabled(open); },
                                               [this](bool open) { group.SetInteractable(open); }};
    for (const auto& setGate : gates) {
        heard.clear();
        setGate(false);
        EXPECT_FALSE(TapClicks());
        EXPECT_EQ(heard, "down up ");
        EXPECT_THAT(ui::TappableButtons(), IsEmpty());
        setGate(true);
        EXPECT_THAT(ui::TappableButtons(), ElementsAre(&button));
    }
}

TEST_F(PointerTest, AGroupsAlphaAndBlockingAreIndependent) {
    group.SetAlpha(0);
    // With time stopped as well, the tap still clicks, so clicking does not wait on scaled time.
    Time::SetScale(0);
    EXPECT_TRUE(TapClicks());
    EXPECT_THAT(ui::TappableButtons(), IsEmpty()) << "a player cannot see it";

    group.SetAlpha(1);
    group.SetBlocksTouches(false);
    // The button goes with its group, and the touch falls through to the stick behind.
    EXPECT_EQ(ui::HitAt(kMiddle), &stick.GetObject());
}

TEST_F(PointerTest, TheTappableButtonsAreThoseThatATouchReachesAlone) {
    Button& half = AddControl<Button>(canvas, {100, 100}, {-150, 0});
    // This cover is 60 high over a button 100 high, which leaves strips of 20 free above and
    // below.
    Add(canvas, {100, 60}, {-150, 0});
    Button& covered = AddControl<Button>(canvas, {100, 100}, {150, 0});
    Add(canvas, {120, 120}, {150, 0});
    // The mask reaches 50 from its centre while the button spans 100 to 200 above it, so no part
    // of the button shows.
    Button& clipped = AddControl<Button>(Add<ClipMask>(canvas, {100, 100}, {0, -250}), {100, 100}, {0, 150});
    Button& below = AddControl<Button>(canvas, {100, 100}, {0, 250});
    CanvasGroup& through = Add<CanvasGroup>(canvas, {100, 100}, {0, 250});
    through.SetBlocksTouches(false);
    Add(through, {120, 120});
    Canvas& above = MakeCanvas();
    above.sortingOrder = 1;
    Button& top = AddControl<Button>(above, {100, 100}, {0, -400});
    // Covers the button called below from the upper canvas. The image in the passing group would
    // not have blocked it.
    Add(above, {120, 120}, {0, 250});

    const std::vector<Ref<Button>> tappable = ui::TappableButtons();
    EXPECT_THAT(tappable, ElementsAre(&button, &half, &top)) << "half is reached beside its cover";
    for (Button* each : {&button, &half, &covered, &clipped, &below, &top}) {
        // Two queries must agree: a button is listed exactly once if it has a touch point, and not
        // at all otherwise.
        EXPECT_EQ(std::ranges::count(tappable, Ref<Button>(each)) == 1, ui::TouchPointOf(each->GetObject()).has_value())
            << each->GetObject().Path();
    }
    // This takes away top along with the cover over below, so one leaves the list and the other
    // enters it.
    above.GetObject().SetActive(false);
    EXPECT_THAT(ui::TappableButtons(), ElementsAre(&button, &half, &below)) << "through a group that lets it pass";
}

TEST_F(PointerTest, APressThatEndsElsewhereOrIsCancelledDoesNotClick) {
    // The two drag steps end 80 to the right, off the button, so the exit comes before the up.
    Drag(kMiddle, kMiddle + Vector2(80, 0), 2);
    EXPECT_EQ(heard, "down drag drag exit up ");

    heard.clear();
    Press(kMiddle);
    // Losing focus ends the press in place: an up without an exit, and still no click.
    GetWorld().SetFocus(false);
    Step();
    EXPECT_EQ(heard, "down up ");
    EXPECT_EQ(clicks, 0);
}

TEST_F(PointerTest, UpReachesAControlThatWasMovedAndHiddenAndSparesADestroyedOne) {
    Press(kMiddle);
    // The press stays bound to the button through a new parent and a switched-off object, so the
    // up still arrives, but without a click.
    button.GetTransform().SetParent(&canvas.GetTransform());
    button.GetObject().SetActive(false);
    Release();
    EXPECT_EQ(heard, "down up ");
    EXPECT_EQ(clicks, 0);

    button.GetObject().SetActive(true);
    // Destruction waits for the end of the frame, so the new press is still heard as a down. The
    // object is gone before any drag or up.
    Destroy(button.GetObject());
    Drag(kMiddle, kMiddle + Vector2(5, 0));
    EXPECT_EQ(heard, "down up down ");
}

TEST_F(PointerTest, ATapWithinOneFrameIsHeldForThatFrame) {
    // Both events come before a single step. The first frame delivers only the down, and the
    // release and click follow in the next.
    input::PressPointer(input::kMouse, kMiddle);
    input::ReleasePointer(input::kMouse, kMiddle);
    Step();
    EXPECT_EQ(heard, "down ");
    Step();
    EXPECT_EQ(clicks, 1);
}

TEST_F(PointerTest, OneFingerSteersWhileAnotherTaps) {
    Press({100, 100}, 1);
    MoveTo({130, 100}, 1);
    // A move of 30 gives half deflection, measured from where the finger went down.
    EXPECT_THAT(stick.Axes(), IsPoint(0.5f, 0));
    EXPECT_TRUE(TapClicks());
    Drag({400, 100}, {400, 300});
    // The finger is now 500 below its starting point, and the axis is clamped to -1.
    MoveTo({100, -400}, 1);
    EXPECT_THAT(stick.Axes(), IsPoint(0, -1)) << "a second finger must not take the stick";

    // Switching the stick off drops the hold and zeroes the axes. Switching it on again does not
    // bring the old hold back.
    stick.SetEnabled(false);
    EXPECT_FALSE(stick.IsHeld());
    EXPECT_THAT(stick.Axes(), IsPoint(0, 0));
    Release(1);
    stick.SetEnabled(true);
    EXPECT_FALSE(stick.IsHeld());
}

TEST_F(PointerTest, ATestsFingerFindsAFreeSpotOnTheStickAtAnyScale) {
    Screen::SetSize(1080, 1920);
    Step();
    ASSERT_TRUE(HoldStick({-0.6f, 0.3f}));
    EXPECT_THAT(stick.Axes(), IsPoint(-0.6f, 0.3f));
    // An empty record shows that the finger was put down beside the button, not on it.
    EXPECT_EQ(heard, "");

    GetWorld().SetFocus(false);
    Step();
    ASSERT_TRUE(HoldStick({1, 0}));
    EXPECT_THAT(stick.Axes(), IsPoint(1, 0));

    ReleaseStick();
    // An image over the whole stick leaves no free spot, which HoldStick reports as false.
    Add(canvas, {540, 960});
    EXPECT_FALSE(HoldStick({1, 0}));
}

TEST_F(PointerTest, KeysReachOnlyWhatAFingerCould) {
    button.GetObject().AddComponent<KeyShortcut>();
    Image& popup = Add(canvas, {540, 960});
    // W and Right stay down from here on, so the stick can answer them once the popup is gone.
    input::PressKey(Key::W);
    input::PressKey(Key::Right);
    Type(Key::Space);
    EXPECT_FALSE(stick.IsHeld());
    EXPECT_EQ(heard, "");

    popup.SetEnabled(false);
    input::PressKey(Key::Space);
    Step();
    // Space is already down, so this second press counts as a repeat and the release ends the one
    // press.
    Type(Key::Space);
    // Up and right together are scaled to length 1, which makes each axis 1/√2, about 0.707.
    EXPECT_THAT(stick.Axes(), IsPoint(0.707f, 0.707f));
    EXPECT_EQ(heard, "down up ") << "a key's repeats are one press";
    EXPECT_EQ(clicks, 1);
}

/// The last graphic in drawing order that would take a touch there.
Ref<Graphic> LastDrawnAt(const Canvas& canvas, Vector2 screenPoint) {
    const Vector3 point = *canvas.ScreenToWorld(screenPoint);
    // Each match overwrites the one before, so the graphic visited last wins.
    Ref<Graphic> last;
    canvas.ForEachGraphic([&](Graphic& graphic, const UiContext& context) {
        if (!graphic.blocksTouches || !context.blocksTouches) return;
        // The clip is tested in canvas space, but the rectangle below in the graphic's own space,
        // so the world point is converted separately for each.
        if (context.clip && !context.clip->Contains(TransformPoint(context.worldToCanvas, point))) return;
        if (graphic.GetRect().LocalRect().Contains(graphic.GetTransform().InverseTransformPoint(point))) last = graphic;
    });
    return last;
}

TEST_F(CanvasTest, TheDrawingOrderFollowsEachChangeOfACanvasesPlace) {
    Canvas& second = MakeCanvas();
    Canvas& third = MakeCanvas();
    const auto order = [] { return World::Get<UiSystem>().CanvasesInDrawingOrder(); };
    EXPECT_THAT(order(), ElementsAre(&canvas, &second, &third)) << "in the order that they were enabled in";

    second.sortingOrder = -1;
    EXPECT_THAT(order(), ElementsAre(&second, &canvas, &third));
    // Both are now at -1, and canvas was enabled before second.
    canvas.sortingOrder = -1;
    EXPECT_THAT(order(), ElementsAre(&canvas, &second, &third)) << "equal orders keep theirs";
    third.SetSpace(CanvasSpace::World);
    EXPECT_THAT(order(), ElementsAre(&third, &canvas, &second)) << "the world's come before the overlays";
    third.SetSpace(CanvasSpace::Camera);
    EXPECT_THAT(order(), ElementsAre(&canvas, &second, &third)) << "without a camera it is an overlay";

    canvas.SetEnabled(false);
    EXPECT_THAT(order(), ElementsAre(&second, &third));
    canvas.SetEnabled(true);
    // Enabling it again puts it behind second among equals, while third at 0 still follows both.
    EXPECT_THAT(order(), ElementsAre(&second, &canvas, &third));
    Destroy(second.GetObject());
    Step();
    EXPECT_THAT(order(), ElementsAre(&canvas, &third));
}

TEST_F(CanvasTest, ATouchTakesTheLastDrawnGraphicUnderIt) {
    Image& back = Add(canvas, {300, 300});
    Image& backChild = Add(back, {100, 100}, {50, 0});
    CanvasGroup& passing = Add<CanvasGroup>(canvas, {400, 400});
    passing.SetBlocksTouches(false);
    Add(passing, {200, 200});
    ClipMask& mask = Add<ClipMask>(canvas, {100, 100}, {-100, 0});
    Image& clipped = Add(mask, {300, 60});
    Image& front = Add(canvas, {60, 60}, {0, 100});
    Add(front, {200, 20}).blocksTouches = false;
    Add(canvas, {540, 960}).GetObject().SetActive(false);
    Add(canvas, {540, 960}).GetTransform().SetLocalScale(kZero);
    Step();

    EXPECT_EQ(canvas.HitAt(kMiddle + Vector2(-100, 0)), &clipped);
    EXPECT_EQ(canvas.HitAt(kMiddle + Vector2(0, 100)), &front);
    EXPECT_EQ(canvas.HitAt(kMiddle + Vector2(70, 0)), &backChild);
    EXPECT_EQ(canvas.HitAt(kMiddle + Vector2(0, -100)), &back) << "the group lets the touch through";
    // The point lies inside the clipped image, which reaches 50 to the right, but the mask ends at
    // -50. The back's child only begins at 0, so the back itself is hit.
    EXPECT_EQ(canvas.HitAt(kMiddle + Vector2(-40, 25)), &back) << "the mask cuts its child off";
    EXPECT_FALSE(canvas.HitAt(kMiddle + Vector2(0, 250)));
    // A grid of 37 by 65 points, edges included, compares both searches across the canvas.
    for (float x = 0; x <= 540; x += 15) {
        for (float y = 0; y <= 960; y += 15)
            EXPECT_EQ(canvas.HitAt({x, y}), LastDrawnAt(canvas, {x, y})) << x << ',' << y;
    }
}

}  // namespace
}  // namespace engine
