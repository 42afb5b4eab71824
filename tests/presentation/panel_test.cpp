/*
 * Panels are checked here the way a player meets them: a real canvas is built, its buttons are
 * tapped, frames are run, and then the panel, its event log and the shared open flag are read. The
 * fixture first spawns the manager that owns the flag; BuildPanel then fills in the buttons and
 * the panel and hooks the log, so it has to run before those members are used. The parameterised
 * suite repeats one set of tests for a popup, a fade panel and a slide tab, while the remaining
 * tests build the screen they need. Time moves on through Step, RunFor and the simulated touches,
 * so an expectation placed straight after a call checks what happens at once.
 */
#include "presentation/ui/panel.h"

#include "content/screens/panels.h"
#include "content/templates/effects.h"
#include "foundation/states/game_state_invoker.h"
#include "foundation/timers/timer_element.h"
#include "presentation/panels/layout_panel_displayer.h"
#include "presentation/ui/panel_manager.h"
#include "support/game_test.h"
#include "support/ui_test.h"

namespace game {
namespace {

namespace kit = content::kit;
namespace panels = content::panels;
using engine::Ref;
using engine::SceneObject;
using support::IsAt;
using testing::ElementsAre;
using testing::IsEmpty;

// The builder that AddPanel uses, and the parameter of EveryPanelTest.
enum class Kind { Popup, Fade, Slide };

/// A screen with an "open" button along the bottom, and a critical panel with a "buy" and a "close" button.
class PanelTest : public support::GameTest, public support::UiTest {
protected:
    // The manager and the fixture share one invoker, so a test reads the flag through
    // anyOpen->LastState() without going through the manager.
    PanelTest() {
        Spawn<PanelManager>([this](PanelManager& manager) {
            anyOpen = manager.anyPanelOpenInvoker = manager.GetObject().AddComponent<GameStateInvoker>();
        });
    }

    // Runs one frame after building, so that tests start from a screen that has already been
    // through an update.
    void BuildScreen(const std::function<void(kit::Node canvas)>& build) {
        screen = Build("Screen", [&](SceneObject& root) { build(kit::ScreenCanvas(root)); });
        Step();
    }

    // Logs the four events in the order in which they are raised. The tests compare the whole
    // list, so a missing, repeated or misplaced event fails them.
    void BuildPanel(Kind kind) {
        BuildScreen([&](kit::Node canvas) {
            open = kit::TextButton(canvas, "Open", "Open").At(kit::align::kBottom);
            // AddPanel also sets the panel member as a side effect, so this line must stay ahead
            // of those below that dereference it.
            buy = kit::TextButton(AddPanel(canvas, kind), "Buy", "Buy");
            panel->invokeCriticalPanel = true;
            open->onClick.Add([this] { panel->Show(); });
            panel->onWillShow.Add([this] { events.push_back("will show"); });
            panel->onDidShow.Add([this] { events.push_back("did show"); });
            panel->onWillHide.Add([this] { events.push_back("will hide"); });
            panel->onDidHide.Add([this] { events.push_back("did hide"); });
        });
    }

    // Returns the node that takes the panel's contents and stores the panel itself in the member.
    // The popup branch returns early because its builder supplies the close button; the other two
    // kinds are given one by hand, and the tests tap panel->closeButton for all three.
    kit::Node AddPanel(kit::Node canvas, Kind kind) {
        if (kind == Kind::Popup) {
            const auto popup = panels::Popup(canvas, "Panel", "Title");
            panel = *popup;
            return popup.body;
        }
        const kit::Node body = kind == Kind::Fade ? panels::FadePanel(canvas, "Panel").AcrossTop(400).body
                                                  : panels::SlideTab(canvas, "Panel", {0, 500}).AcrossTop(400).body;
        // These builders hand back the body, so the panel is looked up from there through its
        // parents.
        panel = body.Object().GetComponentInParent<ToggleablePanel>();
        panel->closeButton = kit::IconButton(body, "Close", "close").At(kit::align::kTopRight);
        return body;
    }

    // Being usable is not enough: the button must also have a point at which a touch can reach it.
    static bool CanTap(const engine::Button& button) {
        return button.IsUsable() && engine::ui::TouchPointOf(button.GetObject());
    }

    /// Fully there and usable, or fully gone with the screen behind it usable.
    void ExpectAtRest() {
        // Every check is measured against this one reading, so the helper suits both end states.
        // It does not say which of them was expected; callers that care also check the flag or the
        // events.
        const bool showing = panel->IsShowing();
        EXPECT_EQ(panel->IsPanelActive(), showing);
        EXPECT_EQ(CanTap(*buy), showing);
        // Asks for a reachable open button only while the panel is hidden. With the panel showing,
        // the condition holds whatever the button does.
        EXPECT_TRUE(showing || CanTap(*open));
        if (!showing) return;
        // Comparing with a button outside the panel reveals a scale animation that stopped
        // partway, whatever scale the canvas itself has.
        EXPECT_THAT(buy->GetTransform().WorldScale(), support::IsNear(open->GetTransform().WorldScale(), 1e-3f));
        for (const auto& group : buy->GetComponentsInParent<engine::CanvasGroup>()) EXPECT_EQ(group->Alpha(), 1);
    }

    Ref<SceneObject> screen;
    Ref<ToggleablePanel> panel;
    Ref<engine::Button> open, buy;
    Ref<GameStateInvoker> anyOpen;
    std::vector<std::string> events;
};

// Builds the panel in the constructor, so each parameterised test starts with a hidden panel of
// its kind and an empty event log.
class EveryPanelTest : public PanelTest, public testing::WithParamInterface<Kind> {
protected:
    EveryPanelTest() { BuildPanel(GetParam()); }
};

INSTANTIATE_TEST_SUITE_P(Kinds, EveryPanelTest, testing::Values(Kind::Popup, Kind::Fade, Kind::Slide));

TEST_P(EveryPanelTest, OpensAndClosesByItsButtons) {
    int flagChanges = 0;
    GameStateInvoker::OnStateChanged.Add(anyOpen.Get(), [&] { ++flagChanges; });
    ExpectAtRest();

    Tap(*open);
    RunFor(0.5f);
    ExpectAtRest();
    EXPECT_TRUE(anyOpen->LastState());
    // Of the three kinds, the popup alone gives a tick when its animated show has run.
    EXPECT_EQ(Haptics("Selection"), GetParam() == Kind::Popup ? 1 : 0);

    Tap(*panel->closeButton);
    RunFor(0.5f);
    ExpectAtRest();
    EXPECT_FALSE(anyOpen->LastState());
    // One change for opening and one for closing; a flicker during either transition would raise
    // the count.
    EXPECT_EQ(flagChanges, 2);
    EXPECT_THAT(events, ElementsAre("will show", "did show", "will hide", "did hide"));
    // Two buttons were tapped, yet the list must hold exactly one sound.
    EXPECT_THAT(TakeSounds(), ElementsAre("button"));
}

TEST_P(EveryPanelTest, AnInterruptedTransitionNeverReportsItsEnd) {
    panel->Show();
    // Four frames leave the show unfinished, so Hide cuts it short. "did show" must then stay out
    // of the log for good, and a popup must not give its tick either.
    Step(4);
    panel->Hide();
    RunFor(0.5f);
    EXPECT_THAT(events, ElementsAre("will show", "will hide", "did hide"));
    EXPECT_EQ(Haptics("Selection"), 0);
}

// Random taps on both buttons, with a rest after each round of twelve in which the panel has to
// settle in one state or the other.
TEST_P(EveryPanelTest, FastTappingNeverLeavesItStuck) {
    for (int round = 0; round < 25; ++round) {
        for (int tap = 0; tap < 12; ++tap) {
            const engine::Button& button = engine::Random::Value() < 0.5f ? *open : *panel->closeButton;
            // Aims at a place on the screen, so the touch is sent even when the button there is
            // covered or out of use at that moment.
            TapAt(engine::ui::ScreenPointOf(button.GetObject()));
            // The count can be zero, which puts two taps into the same frame.
            Step(engine::Random::Range(0, 8));
        }
        RunFor(0.5f);
        ExpectAtRest();
        ASSERT_EQ(anyOpen->LastState(), panel->IsShowing());
    }
    // Guards the test itself: if the taps seldom reached the buttons, the rounds above would pass
    // without having tried anything.
    EXPECT_GT(std::ranges::count(events, "will hide"), 20);
}

TEST_P(EveryPanelTest, TheLastRequestWinsWhateverItInterrupts) {
    // The four bits of mix are the arguments of the two calls. For mix 9, binary 1001, the first
    // call gets (true, false) and the second (false, true). The panel is not reset between rounds,
    // so each starts from the state that the last one left.
    for (int mix = 0; mix < 16; ++mix) {
        // The second request comes at once, after a few frames, or after a longer run.
        for (const int frames : {0, 5, 30}) {
            SCOPED_TRACE(testing::Message() << "mix " << mix << " after " << frames);
            panel->ForceSetActivity(mix & 1, mix & 2);
            Step(frames);
            panel->ForceSetActivity(mix & 4, mix & 8);
            RunFor(0.5f);
            ExpectAtRest();
        }
    }
}

TEST_P(EveryPanelTest, SilentTransitionsTellNobodyAndNorDoesAnInstantFade) {
    // The second argument silences the events and the first asks for the animation, so this pair
    // covers an animated show and an instant hide.
    panel->Show(true, true);
    RunFor(0.5f);
    panel->Hide(false, true);
    EXPECT_THAT(events, IsEmpty());

    panel->Show(false, false);
    // No frame runs after the instant show, so the popup and the slide tab must raise both events
    // within the call itself. The fade panel raises none and leaves the flag down as well.
    EXPECT_EQ(events.size(), GetParam() == Kind::Fade ? 0u : 2u);
    EXPECT_EQ(anyOpen->LastState(), GetParam() != Kind::Fade);
}

TEST_P(EveryPanelTest, EachKindTakesItsOwnDurationForEachWay) {
    // A popup times each way by its own duration; a fade panel goes by the hiding one, a slide tab by the showing one.
    const bool quickShow = GetParam() != Kind::Fade, quickHide = GetParam() == Kind::Slide;
    panel->showDuration = 0.2f;
    panel->hideDuration = 1;
    // Tells whether the event came within half a second, then runs another second and demands
    // exactly one. With durations of 0.2 and 1, half a second separates the two, and the 1.5
    // seconds in all cover the longer one.
    const auto endsWithin = [&](const char* end) {
        RunFor(0.5f);
        const bool ended = std::ranges::count(events, end) == 1;
        RunFor(1);
        EXPECT_EQ(std::ranges::count(events, end), 1) << end;
        return ended;
    };
    panel->Show(true, false);
    // For a fade panel the show takes the hiding duration of 1, so "did show" is missing after 0.5
    // seconds and there after 1.5.
    EXPECT_EQ(endsWithin("did show"), quickShow);
    panel->Hide(true, false);
    EXPECT_EQ(endsWithin("did hide"), quickHide);
}

TEST_F(PanelTest, AClosingPopupCannotBePaidTwice) {
    BuildPanel(Kind::Popup);
    int payments = 0;
    buy->onClick.Add([&] {
        ++payments;
        panel->Hide();
    });
    panel->Show(false, false);

    // The point is taken before the first tap, so all ten touches land on the same place even
    // after the panel has begun to close.
    const engine::Vector2 point = engine::ui::ScreenPointOf(buy->GetObject());
    for (int tap = 0; tap < 10; ++tap) TapAt(point);
    // The first payment calls Hide from inside the click handler, and from then on the button must
    // ignore touches although the panel may still be visible.
    EXPECT_EQ(payments, 1);
}

TEST_F(PanelTest, TheFlagHoldsUntilTheLastCriticalPanelClosesOrTheLevelChanges) {
    std::vector<Ref<ToggleablePanel>> three;
    BuildScreen([&](kit::Node canvas) {
        // The third panel is not critical: it stays open when the second one closes, and must not
        // hold the flag up.
        for (const bool critical : {true, true, false}) {
            three.push_back(*panels::Popup(canvas, "Panel", ""));
            three.back()->invokeCriticalPanel = critical;
        }
    });
    for (const auto& each : three) each->Show();
    three[0]->Hide();
    EXPECT_TRUE(anyOpen->LastState());
    three[1]->Hide();
    EXPECT_FALSE(anyOpen->LastState());

    three[0]->Show(false, false);
    // The first panel is still showing here, so it is the scene change that lowers the flag, not a
    // closing panel.
    SceneLoader::OnSceneWillChange.Raise(SceneType::Dig);
    EXPECT_FALSE(anyOpen->LastState());
}

TEST_F(PanelTest, ADelayedSwitchWaitsOnlyAboveAMillisecondAndOnlyWhenActive) {
    BuildPanel(Kind::Popup);
    int started = 0;
    // The delay is a field of the panel and not an argument, so it has to be set before each call.
    // The counter shows how many requests really started.
    const auto request = [&](bool state, float delay) {
        panel->delay = delay;
        panel->SetActivityWithDelay(state, false, false, [&] { ++started; });
    };

    // A delay of 0.001 counts as none and switches within the call; 0.002 waits, and one frame is
    // enough to finish it.
    request(true, 0.001f);
    EXPECT_TRUE(panel->IsShowing());
    request(false, 0.002f);
    EXPECT_TRUE(panel->IsShowing());
    Step();
    EXPECT_FALSE(panel->IsShowing());

    // With its screen switched off the panel drops the request, even one without delay, and the
    // callback is not run: the count stays at 2.
    screen->SetActive(false);
    request(true, 0);
    EXPECT_FALSE(panel->IsShowing());
    EXPECT_EQ(started, 2);
}

TEST_F(PanelTest, RemoteDataDelaysOnlyThePanelsThatItNames) {
    // Three cases: "late" has an entry with a delay, "null" has an entry without contents, and
    // "unnamed" has none. The last two must show without waiting.
    SetRemote(
        R"({"delayed_panel_data": {"enabled": true, "data": {"late": {"animated": true, "delay": 1.5}, "null": null}}})");
    std::map<std::string, Ref<ToggleablePanel>> byId;
    BuildScreen([&](kit::Node canvas) {
        for (const char* id : {"late", "null", "unnamed"}) {
            byId[id] = *panels::Popup(canvas, id, "");
            panels::ShowDelayed(*byId[id], id);
            panels::ShowSound(*byId[id]);
        }
    });
    EXPECT_TRUE(byId["null"]->IsPanelActive());
    EXPECT_TRUE(byId["unnamed"]->IsPanelActive());

    // 1.4 seconds stop short of the delay of 1.5; the next half second goes past it.
    RunFor(1.4f);
    EXPECT_FALSE(byId["late"]->IsShowing());
    RunFor(0.5f);
    EXPECT_TRUE(byId["late"]->IsShowing());
    EXPECT_EQ(Haptics("Selection"), 1) << "only an animated show ticks";
    EXPECT_THAT(TakeSounds(), ElementsAre("popup"));
}

TEST_F(PanelTest, AHintIgnoresRepeatsAndSurvivesItsOwnerBeingHidden) {
    Ref<AutomaticPanelHandler> hint;
    BuildScreen([&](kit::Node canvas) { hint = panels::Hint(canvas, "Hint", "Not yet"); });

    hint->ShowAndHide(1);
    RunFor(0.8f);
    // Comes while the hint is up and must be ignored. Had it restarted the second, the hint would
    // last until 1.8 seconds and still be active at 1.3, when it is checked.
    hint->ShowAndHide(1);
    RunFor(0.5f);
    EXPECT_FALSE(hint->panel->IsPanelActive());

    hint->ShowAndHide(1);
    RunFor(0.5f);
    // Hiding the screen cuts the hint off halfway. It must neither come back with the screen nor
    // still count as running, or the next request would be taken for a repeat.
    screen->SetActive(false);
    screen->SetActive(true);
    EXPECT_FALSE(hint->panel->IsShowing());
    hint->ShowAndHide(1);
    EXPECT_TRUE(hint->panel->IsShowing());
}

TEST_F(PanelTest, ASlideTabHidesAtAnOffsetOrAtAFixedPlace) {
    BuildPanel(Kind::Slide);
    SlideTab& tab = *panel.As<SlideTab>();
    // The hidden place is the offset {0, 500} that AddPanel gave the tab.
    EXPECT_THAT(tab.content->GetTransform().LocalPosition(), IsAt(0, 500, 0));

    // Without the dynamic position the tab goes to a fixed place, here on the opposite side.
    tab.dynamicHidePosition = false;
    tab.Hide(true, false);
    RunFor(0.5f);
    EXPECT_THAT(tab.content->GetTransform().LocalPosition(), IsAt(0, -500, 0));
}

TEST_F(PanelTest, AnEffectFromZeroReplaysTheShow) {
    BuildPanel(Kind::Popup);
    auto& effect = content::effects::ShowPanel(*panel);
    // Shown silently, so the log is still empty when the effect plays on a panel that is already
    // up.
    panel->Show(false, true);
    effect.PlayEffect();
    EXPECT_THAT(events, IsEmpty());

    effect.setActivityFromZero = true;
    effect.PlayEffect();
    // "did show" is absent because no frame runs after the replay begins.
    EXPECT_THAT(events, ElementsAre("will show"));
}

TEST_F(PanelTest, APlainPanelKnowsItsFamilyAndIsActiveDuringBothEvents) {
    SceneObject& root = Build("Root", [](SceneObject& object) {
        object.AddComponent<Panel>();
        // "Plain" carries no Panel, so the one below it must not count as a child of the root; a
        // direct child with a Panel does.
        object.AddChild("Plain").AddChild("Grandchild").AddComponent<Panel>();
        object.AddChild("Child").AddComponent<Panel>();
    });
    Step();
    Panel& top = *root.GetComponent<Panel>();
    ASSERT_EQ(top.children.size(), 1u);
    EXPECT_EQ(top.children[0]->parent, &top);

    int raisedWhileActive = 0;
    // Adds 1 for each event raised while the object is active. A total of 2 means that hiding
    // raises its event before switching the object off, and displaying after switching it on.
    for (auto* event : {&top.onHide, &top.onDisplay}) event->Add([&] { raisedWhileActive += root.ActiveSelf(); });
    top.Hide();
    EXPECT_FALSE(root.ActiveSelf());
    top.Display();
    EXPECT_EQ(raisedWhileActive, 2);
}

TEST_F(PanelTest, TheTickerRotatesItsCardsAndSnapsBackWhenEnabledMidShift) {
    Ref<LayoutPanelDisplayer> ticker;
    BuildScreen([&](kit::Node canvas) {
        const auto point = [&](const char* name, float x) -> engine::Transform& {
            return kit::Group(canvas, name).At(kit::align::kCenter, {x, 0})->GetTransform();
        };
        ticker = canvas.Add<LayoutPanelDisplayer>();
        ticker->taskTimer = canvas.Add<TimerElement>();
        // Two targets for three cards leaves one card waiting at the start point.
        ticker->showCount = 2;
        ticker->start = point("Start", 200);
        ticker->end = point("End", -200);
        ticker->targets = {point("First", -50), point("Second", 50)};
        for (const char* name : {"A", "B", "C"}) {
            const auto card = panels::FadePanel(canvas, name);
            auto& container = card.Add<PanelDisplayContainer>();
            container.panel = card;
            ticker->imageDisplayContainer.push_back(container);
        }
    });
    // Writes each card as its name, + or - for active, and the point it hangs from, in the order
    // of the ticker's own list. "A+First" is card A, active, under First. Each card must also sit
    // exactly on its point.
    const auto places = [&] {
        std::string text;
        for (const auto& card : ticker->imageDisplayContainer) {
            EXPECT_THAT(card->GetTransform().LocalPosition(), IsAt(0, 0, 0));
            text += card->GetObject().Name() + (card->panel->IsPanelActive() ? "+" : "-") +
                    card->GetObject().Parent()->Name() + " ";
        }
        return text;
    };

    EXPECT_EQ(places(), "A+First B+Second C-Start ");
    RunFor(3.2f);
    // The list itself rotates: A has left the front, gone to the back and been switched off.
    EXPECT_EQ(places(), "B+First C+Second A-Start ");

    RunFor(2);
    // Disabled in the middle of the next shift. Three frames after being enabled again, the cards
    // must stand where the finished shift would have put them.
    ticker->SetEnabled(false);
    ticker->SetEnabled(true);
    Step(3);
    EXPECT_EQ(places(), "C+First A+Second B-Start ");
}

}  // namespace
}  // namespace game
