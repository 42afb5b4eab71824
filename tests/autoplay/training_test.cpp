#include "autoplay/training.h"
#include "autoplay/screens.h"
#include "autoplay/sight.h"
#include "autoplay/world_snapshot.h"
#include "content/flags.h"
#include "foundation/states/game_state_manager.h"
#include "inspect.h"
#include "minigames/daily_training/daily_quest_ui_handler.h"
#include "presentation/ui/toggleable_panel.h"
#include "shop/buttons/shop_buttons.h"
#include "support/boot_test.h"

namespace playtest {
namespace {

class TrainingStepTest : public support::BootTest {
protected:
    static bool Has(std::string_view flag) {
        return game::GameStateManager::HasInstance() &&
               game::GameStateManager::Instance()->IsStateActive(content::flags::Held(flag));
    }

    static std::string Tapped(const std::optional<Move>& move) { return move && move->tap ? move->tap->Path() : ""; }
};

// The ready card's button is found by its name among the buttons that can be tapped, so a window over the card hides
// it: the step must then leave the look to the steps that answer windows, or nobody ever closes that window.
TEST_F(TrainingStepTest, TakesTheReadyCardAndLeavesAWindowOverItToTheStepThatClosesIt) {
    Boot();
    // After the arrival, whose black bars keep touches from everything.
    ASSERT_TRUE(RunUntil(
        [] {
            return Has("level_ready") && std::ranges::none_of(FindObjects("Letterbox"), [](const auto& bars) {
                       return bars->ActiveInHierarchy();
                   });
        },
        60));
    ASSERT_TRUE(game::DailyQuestUIHandler::IsReady()) << "a new player's first training is ready";
    const auto trainings = FindAll<game::DailyQuestUIHandler>();
    ASSERT_EQ(trainings.size(), 1u);
    game::ToggleablePanel& panel = *trainings.front()->panel;
    panel.SetActivity(true);
    // While the panel rises into place its own parts are under the finger: the step waits for it, and leaves it to
    // no other step, which would close it.
    Training training;
    for (int frame = 0; frame < 60; ++frame, Step()) ASSERT_TRUE(training.Consider(Sight())) << "frame " << frame;
    ASSERT_TRUE(panel.IsShowing());
    EXPECT_TRUE(Tapped(training.Consider(Sight())).ends_with("readyLook/Action"));

    game::ShopOpenerButton::OnShopOpenClick.Raise();
    RunFor(1);
    ASSERT_TRUE(panel.IsShowing());
    const Sight covered;
    ASSERT_FALSE(covered.Button("Action"));
    EXPECT_FALSE(training.Consider(covered)) << "the step waits under the window for ever";
    const std::optional<Move> answer = Answering().Consider(covered);
    ASSERT_TRUE(answer && answer->tap);
    EXPECT_TRUE(answer->tap->Path().starts_with("Shop/")) << answer->tap->Path();

    // Closed, the card is the step's again.
    Tap(*answer->tap);
    RunFor(1);
    EXPECT_TRUE(Tapped(training.Consider(Sight())).ends_with("readyLook/Action"));
}

}  // namespace
}  // namespace playtest
