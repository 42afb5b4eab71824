/*
 * Builds UI widgets, operates them with simulated touches and simulated time, and checks what they
 * show and report. Widgets are assembled on an inactive canvas, so their fields and links are set
 * before Open brings them to life. TimingBarTest extends that fixture with a fully wired bar and
 * opens it in its constructor, so its tests start from a live one.
 */
#include "content/screens/panels.h"
#include "content/templates/effects.h"
#include "engine/render/mesh_renderer.h"
#include "foundation/utilities/activity_state_item.h"
#include "presentation/buttons/base_button_controller.h"
#include "presentation/scene/timing_bar.h"
#include "presentation/ui/button_touch_effect_listener.h"
#include "presentation/ui/loading_bar.h"
#include "presentation/ui/range_input_field.h"
#include "presentation/ui/scrollbar_controller.h"
#include "support/game_test.h"
#include "support/ui_test.h"

namespace game {
namespace {

namespace kit = content::kit;
namespace panels = content::panels;
using engine::SceneObject;

/// A test authors its widgets on `canvas`, then calls Open.
class WidgetTest : public support::GameTest, public support::UiTest {
protected:
    void Open() {
        canvas.Object().SetActive(true);
        Step(2);
    }

    // Created inactive; anything added before Open waits for its references instead of starting
    // without them.
    const kit::Node canvas = kit::ScreenCanvas(SceneObject::Create("Screen", false));
};

TEST_F(WidgetTest, AHeldButtonSinksAndGlowsOnlyWhileItIsEnabled) {
    const auto button = kit::TextButton(canvas, "Buy", "");
    const auto glow = kit::Group(button, "Glow").Hidden();
    AnimatedButton& animated = panels::Sinking(*button);
    auto& listener = button.Add<ButtonTouchEffectListener>();
    listener.button = button;
    listener.effectsContainer.AddEffect(content::effects::Activate(button, {glow}));
    // Set before the canvas opens, to show that opening does not put the authored empty label
    // back.
    animated.SetText("50");
    Open();
    EXPECT_EQ(button.label->Text(), "50");

    const engine::Vector2 point = engine::ui::ScreenPointOf(button.Object());
    // Held means two things at once: the button is lowered by clickDownButtonPos and the glow
    // object is active. Released means both are undone.
    const auto expectHeld = [&](bool held) {
        EXPECT_EQ(button.Rect().AnchoredPosition().y, held ? -animated.clickDownButtonPos : 0);
        EXPECT_EQ(glow.Object().ActiveSelf(), held);
    };
    Press(point);
    expectHeld(true);
    // Sliding the pointer off the button ends the held look even though the press itself has not
    // been released.
    MoveTo({0, 0});
    expectHeld(false);
    Release();

    // The handler is called directly so that the button is down at the moment it is disabled. The
    // check after the next press then proves both that disabling raised it and that a disabled
    // button ignores touches.
    animated.OnPointerDown({});
    animated.SetIsEnabled(false);
    EXPECT_EQ(button->GetImage()->GetMaterial(), animated.disabledMaterial);
    Press(point);
    expectHeld(false);
}

/// Counts the clicks of its own button.
class ClickCounter : public BaseButtonController {
public:
    int clicks = 0;

private:
    void OnButtonClick() override { ++clicks; }
};

TEST_F(WidgetTest, AButtonControllerHearsItsButtonOnlyWhileEnabled) {
    const auto button = kit::TextButton(canvas, "Buy", "Buy");
    // The counter sits beside the button, not on it, so the button field is its only link to the
    // clicks.
    auto& counter = canvas.Object().AddChild("Counter").AddComponent<ClickCounter>();
    counter.button = button;
    Open();
    Tap(button.Object());
    EXPECT_EQ(counter.clicks, 1);

    counter.SetEnabled(false);
    Tap(button.Object());
    counter.SetEnabled(true);
    // Enabling again must subscribe exactly once: a second subscription would count this tap twice
    // and give 3.
    Tap(button.Object());
    EXPECT_EQ(counter.clicks, 2) << "switched off, it missed one; switched on again, it hears each click once";
}

TEST_F(WidgetTest, APackSwitchesAWholeLook) {
    const auto button = kit::TextButton(canvas, "Buy", "Buy");
    const auto onOff = kit::Switch(canvas, "Switch");
    auto& renderer = SceneObject::Create("Lamp").AddComponent<engine::MeshRenderer>();
    ToggleStarterPack look = panels::ButtonColors(*button);
    // White stands for on and black for off, so a colour channel reads 1 or 0 and can be compared
    // directly with the bool.
    look.imageColorToggles = {{button, engine::kWhite, engine::kBlack}};
    look.textColorToggles = {{button.label, engine::kWhite, engine::kBlack}};
    look.materialColorToggles.emplace_back().renderer = renderer;
    // The label is put in both the on list and the off list. The off list is applied last, so with
    // the look on the label ends up hidden, and with it off it ends up shown.
    look.objectToggles = {panels::SwitchToggle(onOff), {{button.label}, {button.label}}};
    // The two buttons take opposite sides: with the look on, "Buy" can be pressed and the switch
    // cannot.
    look.buttonToggle = {{button}, {onOff}};

    for (const bool on : {false, true}) {
        look.SetEnabled(on);
        EXPECT_EQ(look.IsActive(), on);
        EXPECT_EQ(button->GetImage()->GetSprite() == look.imageToggles[0].enabled, on);
        EXPECT_EQ(button->GetImage()->GetColor().r, on);
        EXPECT_EQ(button.label->GetColor().r, on);
        EXPECT_EQ(renderer.SharedMaterial()->color.g, on);
        EXPECT_EQ(onOff.on.Object().ActiveSelf(), on);
        EXPECT_EQ(button.label.Object().ActiveSelf(), !on) << "in both lists, the second wins";
        EXPECT_EQ(button->Interactable(), on);
        EXPECT_EQ(onOff->Interactable(), !on);
    }
}

TEST_F(WidgetTest, ALoadingBarJumpsOrGlides) {
    auto& bar = canvas.Add<KelvoStudio::UIElements::LoadingBar>();
    bar.fillImage = kit::Bar(canvas, "Bar").fill;
    Open();
    EXPECT_EQ(bar.fillImage->FillAmount(), 0);
    // A duration of 0 sets the fill at once and returns false, as no glide was started.
    EXPECT_FALSE(bar.ChangeProgressBar(0.5f, 0));

    EXPECT_TRUE(bar.ChangeProgressBar(1, 1));
    RunFor(0.5f);
    // Stopping the glide freezes the fill where it is; the second that follows must not move it.
    bar.KillTween();
    RunFor(1);
    // The glide runs from 0.5 to 1 and slows toward its end: after half the time it has covered
    // three quarters of the way, 0.5 + 0.5 * 0.75 = 0.875. A linear one would be at 0.75.
    EXPECT_NEAR(bar.fillImage->FillAmount(), 0.875f, 0.01f);
}

TEST_F(WidgetTest, ARangeFieldKeepsSliderAndTextTogetherAndIgnoresWords) {
    auto& field = canvas.Add<RangeInputField>();
    field.titleText = kit::Text(canvas, "Title", "");
    field.slider = kit::Slider(canvas, "Slider");
    field.inputField = kit::TextField(canvas, "Text");
    field.initialValue = 4;
    field.sliderMaxValue = 10;
    // Slider and text each write to the other, so one edit triggers both handlers. The list of
    // changes checks that it is still reported only once.
    field.slider->onValueChanged.AddAuthored(&field, &RangeInputField::OnSliderChanged);
    field.inputField->onValueChanged.AddAuthored(&field, &RangeInputField::OnInputFieldChanged);
    std::vector<float> changes;
    field.onRangeInputFieldChanged.Add([&](RangeInputField& changed) { changes.push_back(changed.Value()); });
    // Pushes the initial value 4 into the slider before the canvas opens. Neither this nor opening
    // is reported as a change, since the recorded list begins with 2.5.
    field.OnValueChange();
    EXPECT_EQ(field.slider->Value(), 4);
    Open();

    // Text must be a number as a whole: "3x" is ignored and not read as 3, while spaces around 2.5
    // are accepted.
    for (const char* text : {"", "abc", "3x", " 2.5 "}) field.inputField->SetText(text);
    EXPECT_EQ(field.slider->Value(), 2.5f);
    field.slider->SetValue(7);
    EXPECT_EQ(field.inputField->Text(), "7");
    // Resetting goes back to initialValue, hence the final 4, and counts as a change like any
    // other.
    field.OnResetButtonClick();
    EXPECT_THAT(changes, testing::ElementsAre(2.5f, 7, 4));
}

TEST_F(WidgetTest, AScrollbarShowsOnlyWhenThereIsMoreToSee) {
    const auto view = kit::ScrollColumn(canvas, "ScrollArea");
    const auto card = kit::Card(view.content, "Card");
    const auto bar = kit::Scrollbar(*view);
    bar.Add<ScrollbarController>();
    Open();

    for (const bool tall : {true, false}) {
        card.Height(tall ? 3000 : 100);
        Step(3);
        // Visibility is read from the enabled flag of the images under the bar, not from whether
        // the bar object is active.
        for (const auto& image : bar->GetComponentsInChildren<engine::Image>()) EXPECT_EQ(image->Enabled(), tall);
    }
}

class TimingBarTest : public WidgetTest {
protected:
    TimingBarTest() {
        const auto point = [&](const char* name, float x) -> engine::Transform& {
            return canvas.Object().AddChild(name, {x, 0, 0}).GetTransform();
        };
        bar.rotateTarget = point("Pointer", 0);
        // A and B overlap from -0.6 to -0.5, B and C share the edge 0.5, and nothing covers values
        // below -0.8.
        bar.timingBar.rangeMapEntry = {{-0.8f, -0.5f, "A"}, {-0.6f, 0.5f, "B"}, {0.5f, 1, "C"}};
        bar.hapticHandler.triggerPoint = point("Trigger", 10);
        bar.hapticHandler.resetPoint = point("Reset", 0);
        bar.hapticHandler.testPoint = point("Test", 0);
        bar.hapticHandler.objectActivityItem = canvas.Add<ObjectActivityItem>();
        Open();
    }

    // Member initialisers run before the constructor body, and the base class has already made the
    // canvas, so the body can use the bar while it is still inactive.
    TimingBarUIHandler<std::string>& bar = canvas.Add<TimingBarUIHandler<std::string>>();
};

TEST_F(TimingBarTest, TheStopPicksTheFirstRangeThatHoldsTheValue) {
    // The span runs from the lowest minimum to the highest maximum of the entries, not from the
    // first and last by position.
    EXPECT_EQ(bar.timingBar.MinMax(), std::pair(-0.8f, 1.0f));
    struct Case {
        float seconds, angle;
        const char* result;
    };
    // The value goes from -1 to 1 in 2 seconds and then back, and the angle is the value times 90.
    // At 0.45 seconds it is -0.55, or -49.5 degrees, which lies in both A and B, so A wins by
    // order. At 2.9 seconds it is on its way back at 0.1, or 9 degrees.
    for (const Case& each : {Case{0.1f, -81, ""}, Case{0.45f, -49.5f, "A"}, Case{1, 0, "B"}, Case{1.75f, 67.5f, "C"},
                             Case{2.9f, 9, "B"}}) {
        bar.StartBar(0.3f);
        // A second start replaces the first; the expected angles fit a 2 second sweep only.
        bar.StartBar(2);
        RunFor(each.seconds);
        EXPECT_EQ(bar.StopBar(), each.result);
        // The pointer must stay where it was stopped, so some frames pass before the angle is
        // read.
        Step(10);
        EXPECT_NEAR(engine::DeltaAngle(0, bar.rotateTarget->EulerAngles().z), each.angle, 0.1f);
    }
}

TEST_F(TimingBarTest, EachMarkTicksOncePerSweepAndClicksOnlyForDevelopers) {
    bar.timingBar.rangeMapEntry = {{-1, 1, "All"}};
    bar.hapticHandler.hapticValues = {-0.5f, 0.5f};
    bar.StartBar(1);
    RunFor(1.95f);
    // One sweep lasts a second, so the marks are passed at 0.25 and 0.75 seconds and, on the way
    // back, at 1.25 and 1.75.
    EXPECT_EQ(Haptics("LightImpact"), 4);
    EXPECT_THAT(TakeSounds(), testing::IsEmpty());

    Hack::OnHackTrigger.Raise();
    // This takes the bar to 2.45 seconds and past one more mark, at 2.25, now with a click as well
    // as a tick.
    RunFor(0.5f);
    EXPECT_THAT(TakeSounds(), testing::ElementsAre("finger_click"));

    engine::Destroy(bar);
    RunFor(2);
    // The next mark would come at 2.75 seconds. Destroying the bar has to end its sweep, so the
    // total stays at 5.
    EXPECT_EQ(Haptics("LightImpact"), 5);
}

}  // namespace
}  // namespace game
