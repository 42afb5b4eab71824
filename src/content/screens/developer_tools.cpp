/*
 * Fills the developers' panel with its groups of tools. Every group is appended to the same list,
 * so the order of calls in AddDeveloperTools is the order on screen. Group makes a heading over a
 * two-column grid, and the Tool overloads put buttons on it, either bare or with an action that
 * receives the panel. Actions run on a tap, long after building, and call EditorPanel, Hack or the
 * trainings' controller. The bank, the rewards, the test product and the sliders instead hand
 * widgets to other components or builders.
 */
#include <functional>
#include <string>

#include "content/screens/developer_panel.h"
#include "content/screens/hud.h"
#include "content/screens/shop_cards.h"
#include "content/screens/tuning_sliders.h"
#include "content/shop/products.h"
#include "engine/world/template.h"
#include "firstplay/devtools/hack.h"
#include "minigames/daily_bank/daily_reward_controller.h"
#include "minigames/daily_training/daily_quest_controller.h"
#include "shop/products/iap_shop.h"
#include "shop/products/iap_shop_product.h"
#include "shop/rewards/ui/reward_item_panel.h"

namespace content {
namespace {

namespace align = kit::align;
using game::EditorPanel;
using game::Hack;
using palette::kBlue, palette::kGreen, palette::kOrange, palette::kPurple, palette::kRed, palette::kTeal;

constexpr int kColumns = 2;
constexpr engine::Vector2 kToolSize{214, 52};

/// A heading with an icon over a grid of tool buttons.
kit::Node Group(kit::Node list, const std::string& name, std::string_view icon, std::string title) {
    const auto root = kit::Column(list, "Group_" + name, kit::kSmall).StretchChildren();
    const auto heading = kit::Row(root, "Heading", kit::kSmall).Align(align::kLeft);
    kit::Icon(heading, icon, 32);
    kit::Text(heading, "Title", std::move(title), kit::kBody);
    const auto grid = kit::Grid(root, "Tools", kColumns, kToolSize, kit::kSmall);
    // As wide as a full row, so that a short row starts at the left.
    grid->fitWidth = false;
    grid->alignment = align::kTopLeft;
    // Two tools of 214 make 428, plus the one gap between them. The single kSmall holds for two
    // columns; each further column would need another.
    return grid.Width(kColumns * kToolSize.x + kit::kSmall);
}

// Returns the button unwired, for callers that connect the tap themselves, as the overload below
// and AddBank do. The smaller text lets longer captions fit the 214 x 52 cell.
kit::Widget<engine::Button, kit::Captioned> Tool(kit::Node grid, const std::string& name, std::string caption,
                                                 engine::Color color) {
    const auto button = kit::TextButton(grid, name, std::move(caption), color);
    button.label->style.size = kit::kCaption;
    return button;
}

/// A tool whose tap calls an operation of the panel.
void Tool(kit::Node grid, EditorPanel& panel, const std::string& name, std::string caption, engine::Color color,
          std::function<void(EditorPanel&)> action) {
    // The action is moved into the handler, which then owns it. The panel is held by reference, so
    // it has to outlive the button; it does, since the button sits in the panel's own list.
    Tool(grid, name, std::move(caption), color)->onClick.AddAuthored(&panel, [&panel, action = std::move(action)] {
        action(panel);
    });
}

// Just the two money amounts are passed from here. The others are fixed inside the functions
// called, so a change there needs a new caption here. An <icon=...> tag in a caption draws the
// currency's picture.
void AddCurrencies(kit::Node list, EditorPanel& panel) {
    const kit::Node grid = Group(list, "Currencies", "money", "Currencies");
    Tool(grid, panel, "DevMoney", "<icon=money> +1,000", kGreen, [](EditorPanel&) { EditorPanel::EarnMoney(1000); });
    Tool(grid, panel, "DevMoneyLots", "<icon=money> +100,000", kGreen,
         [](EditorPanel&) { EditorPanel::EarnMoney(100'000); });
    Tool(grid, panel, "DevDiamonds", "<icon=diamond> +500", kGreen, [](EditorPanel&) { EditorPanel::EarnDiamond(); });
    Tool(grid, panel, "DevGold", "<icon=gold> +500", kGreen, [](EditorPanel&) { EditorPanel::EarnGold(); });
    Tool(grid, panel, "DevCapsules", "<icon=capsule> +5", kGreen, [](EditorPanel&) { EditorPanel::EarnCapsule(); });
    Tool(grid, panel, "DevKey", "<icon=key> +1", kGreen, [](EditorPanel&) { EditorPanel::GainKey(); });
    Tool(grid, panel, "DevCurrencyPack", "Cash, gold, diamonds", kGreen, [](EditorPanel&) { Hack::GetCurrency(); });
}

void AddLevels(kit::Node list, EditorPanel& panel) {
    const kit::Node go = Group(list, "GoTo", "map", "Go to");
    // The panel's own numbering, which leaves out the quest level.
    const char* const names[] = {"Prison 1", "Laundry", "Canteen",   "Prison 2",
                                 "Quarry",   "Gym",     "Infirmary", "Slap ring"};
    // The index is captured by value, since the loop is over before any tap. It is also what
    // SceneClick receives, so the order of the names matters: 3 is "Prison 2" here, while in the
    // unlock list below 3 is "Quest" and "Prison 2" is 4.
    for (int i = 0; i < 8; ++i) {
        Tool(go, panel, "DevScene" + std::to_string(i), names[i], kBlue, [i](EditorPanel& p) { p.SceneClick(i); });
    }
    // No level in the list has the index -1; it stands for loading the current one again.
    Tool(go, panel, "DevSceneReload", "Reload level", kBlue, [](EditorPanel& p) { p.SceneClick(-1); });

    const kit::Node unlock = Group(list, "Unlock", "unlock", "Unlock");
    // By SceneType value.
    const char* const levels[] = {"Prison 1", "Laundry", "Canteen",   "Quest",    "Prison 2",
                                  "Quarry",   "Gym",     "Infirmary", "Slap ring"};
    // The count must match the list of names, one more than above because the quest level is
    // included. From "Prison 2" on, each index is one higher than in the group above: "Gym" is 5
    // there and 6 here.
    for (int i = 0; i < 9; ++i) {
        Tool(unlock, panel, "DevUnlock" + std::to_string(i), levels[i], kTeal,
             [i](EditorPanel&) { EditorPanel::LevelUnlockClick(i); });
    }
}

void AddSpeeds(kit::Node list, EditorPanel& panel) {
    // The panel pauses the game, so each closes it first and then sets the speed.
    const kit::Node grid = Group(list, "Speed", "speed", "Game speed");
    Tool(grid, panel, "DevSpeed2", "Speed x2", kOrange, [](EditorPanel& p) { p.ToggleGameSpeed(); });
    // Closing has to come first: it puts the time back to its default, which would wipe out a
    // speed chosen before it. The tools below keep the same order.
    Tool(grid, panel, "DevSpeedToggle", "x2 and x1 in turn", kOrange, [](EditorPanel& p) {
        p.ClosePanelAndSetTimeDefault();
        Hack::ToggleGameSpeed();
    });
    Tool(grid, panel, "DevSpeedUp", "Speed +1", kOrange, [](EditorPanel& p) {
        p.ClosePanelAndSetTimeDefault();
        Hack::ChangeGameSpeed(1);
    });
    Tool(grid, panel, "DevSpeedDown", "Speed -0.5", kOrange, [](EditorPanel& p) {
        p.ClosePanelAndSetTimeDefault();
        Hack::ChangeGameSpeed(-0.5f);
    });
    Tool(grid, panel, "DevSpeedNormal", "Speed x1", kOrange, [](EditorPanel& p) {
        p.ClosePanelAndSetTimeDefault();
        Hack::SetDefaultSpeed();
    });
    // Unlike the Hack calls above, this one goes through the instance, which must exist when the
    // button is tapped.
    Tool(grid, panel, "DevSceneLater", "Prison 1 in 5 s", kOrange, [](EditorPanel& p) {
        p.ClosePanelAndSetTimeDefault();
        Hack::Instance()->ChangeSceneWithDelay();
    });
}

void AddDay(kit::Node list, EditorPanel& panel) {
    const kit::Node grid = Group(list, "Day", "clock", "Day and quests");
    // The argument is in seconds and repeats the caption, so the two change together.
    Tool(grid, panel, "DevNight10", "Night timer 10 s", kPurple, [](EditorPanel&) { EditorPanel::SetDayTimer(10); });
    Tool(grid, panel, "DevNight60", "Night timer 60 s", kPurple, [](EditorPanel&) { EditorPanel::SetDayTimer(60); });
    Tool(grid, panel, "DevSkipQuest", "Skip quest", kPurple, [](EditorPanel& p) { p.SkipQuest(); });
    Tool(grid, panel, "DevRewardDay", "Rewards: a day back", kPurple,
         [](EditorPanel&) { EditorPanel::DecreaseRewardDay(); });
}

// Some of these call static functions and ignore the panel they are given; others need it, because
// they work on the panel object itself.
void AddCheats(kit::Node list, EditorPanel& panel) {
    const kit::Node grid = Group(list, "Cheats", "sparkles", "Cheats");
    Tool(grid, panel, "DevInfinitePower", "Endless power", kPurple,
         [](EditorPanel&) { EditorPanel::GetInfinitePower(); });
    Tool(grid, panel, "DevSpawnRat", "Spawn a rat", kPurple, [](EditorPanel& p) { p.SpawnRat(); });
    Tool(grid, panel, "DevToggleBlocks", "Blocks on / off", kPurple, [](EditorPanel& p) { p.ToggleBlocks(); });
    Tool(grid, panel, "DevClaimRooms", "Claim cells 0-2", kPurple, [](EditorPanel& p) { p.ClaimRoomHack(); });
    Tool(grid, panel, "DevClearRooms", "Clear claimed cells", kPurple, [](EditorPanel& p) { p.ClearRoomHack(); });
    Tool(grid, panel, "DevLoseDice", "Always lose at dice", kPurple,
         [](EditorPanel&) { EditorPanel::LoseGamblingAlways(); });
    Tool(grid, panel, "DevCleanMop", "Mop in one stroke", kPurple, [](EditorPanel& p) { p.CleanHack(); });
    Tool(grid, panel, "DevAdsOff", "Ads off", kPurple, [](EditorPanel&) { EditorPanel::AdWatchHack(); });
    Tool(grid, panel, "DevLevelHack", "Level hack", kPurple, [](EditorPanel&) { EditorPanel::LevelHack(); });
    Tool(grid, panel, "DevCallFighters", "Call the fighters", kPurple, [](EditorPanel& p) { p.CallFighters(); });
    Tool(grid, panel, "DevLeaguePoints", "+1,000 league points", kPurple,
         [](EditorPanel&) { EditorPanel::EarnLeaguePoint(); });
    Tool(grid, panel, "DevRemoveSlapPrize", "Take slap prize back", kPurple,
         [](EditorPanel&) { EditorPanel::RemoveReward(); });
    Tool(grid, panel, "DevResetLevel", "Reset dig and gems", kPurple,
         [](EditorPanel&) { EditorPanel::ResetLevelAndGemstones(); });
    // The panel covers the screen and pauses the game, so it is closed before the celebration
    // starts.
    Tool(grid, panel, "DevCelebrate", "Celebrate", kPurple, [](EditorPanel& p) {
        p.ClosePanelAndSetTimeDefault();
        Hack::Celebrate();
    });
    Tool(grid, panel, "DevLogActions", "Log listeners", kPurple, [](EditorPanel&) { Hack::LogActions(); });
    Tool(grid, panel, "DevLogButton", "Log button", kPurple, [](EditorPanel& p) { p.ToggleDebugButton(); });
    // The one red tool in the whole list, to set it apart from the harmless-looking purple ones
    // around it: it deletes the saves.
    Tool(grid, panel, "DevClearSave", "Delete saves", kRed, [](EditorPanel& p) { p.ClearSaveDataClick(); });
}

void AddShopsAndPrompts(kit::Node list, EditorPanel& panel) {
    const kit::Node grid = Group(list, "Shops", "shop", "Shops and prompts");
    Tool(grid, panel, "DevOpenShops", "Open the shops", kBlue, [](EditorPanel& p) { p.OpenIAPPanels(); });
    // The product it buys is added to the shop by AddTestProduct, further down. That order does no
    // harm, because the purchase runs on a tap, when every group is already built.
    Tool(grid, panel, "DevTestPurchase", "Test purchase", kBlue, [](EditorPanel& p) { p.TestIAPIndicator(); });
    Tool(grid, panel, "DevAppRater", "Rating prompt", kBlue, [](EditorPanel& p) { p.ShowAppRater(); });
    Tool(grid, panel, "DevStorePage", "Store page", kBlue, [](EditorPanel& p) { p.OpenStore(); });
    Tool(grid, panel, "DevAdDebugger", "Ad debugger", kBlue, [](EditorPanel& p) { p.ShowMediationDebugger(); });
}

/// The trainings' schedule lives in the prisons; elsewhere these do nothing.
void AddTrainings(kit::Node list, EditorPanel& panel) {
    using game::DailyQuestController;
    // Turns a member function of the trainings' controller into an action for Tool. The pointer is
    // captured by value, so the returned action does not depend on this function's locals.
    const auto with = [](void (DailyQuestController::*operation)()) {
        return [operation](EditorPanel&) {
            // The instance is looked up at each tap and not once at building, because it comes and
            // goes with the level while the buttons stay. The unary star binds before `.*`, so the
            // instance is dereferenced first; the outer parentheses are needed to call the result.
            if (DailyQuestController::HasInstance()) (*DailyQuestController::Instance().*operation)();
        };
    };
    const kit::Node grid = Group(list, "Trainings", "strength", "Trainings (in a prison)");
    Tool(grid, panel, "DevTrainingReady", "Next training now", kTeal, with(&DailyQuestController::Hack));
    Tool(grid, panel, "DevTrainingClaim", "Finish training", kTeal, with(&DailyQuestController::Claim));
    Tool(grid, panel, "DevTrainingReset", "Restart trainings", kTeal, with(&DailyQuestController::Reset));
}

// Uses the bare Tool and hands the button to the bank's controller, so no action is given here.
// The controller must therefore exist before the tools are built.
void AddBank(kit::Node list, game::DailyRewardController& bank) {
    const kit::Node grid = Group(list, "Bank", "money_bag", "Money bank");
    bank.resetButton = Tool(grid, "DevBankReset", "Unclaim every day", kTeal);
}

// Builds one reward button from the template, at the same size as the other tools so that it fits
// their grid. The text starts empty, and the button's own label doubles as the description that
// RewardItemPanel is given.
void BuildRewardButton(engine::SceneObject& root) {
    kit::Node(root).Rect().SetSize(kToolSize);
    const auto button = kit::TextButton(root, "Button", "", kOrange).Stretch();
    button.label->style.size = kit::kCaption;
    auto& panel = root.AddComponent<game::RewardItemPanel>();
    panel.button = button;
    panel.description = button.label;
}

/// The list is made at the first level start, which comes before the panel is first shown: its maker waits on the
/// canvas, which is always active.
void AddRewards(kit::Node list, kit::Node canvas) {
    const kit::Node grid = Group(list, "Rewards", "gift", "Rewards: show or withdraw");
    // The controller lives on the canvas but its `parent` is the grid, so the buttons it makes
    // appear in the panel's list while it stays active outside the hidden window.
    auto& rewards = kit::Group(canvas, "RewardButtons").Add<game::RewardPanelController>();
    rewards.panelTemplate = engine::Template::Define("RewardButton", BuildRewardButton);
    rewards.parent = grid;
}

// Repeats the heading that Group makes but puts a plain row under it, because Group's grid would
// force the product card into a 214 x 52 cell.
void AddTestProduct(kit::Node list, game::IAPShop& shop) {
    const auto root = kit::Column(list, "Group_TestProduct", kit::kSmall).StretchChildren();
    const auto heading = kit::Row(root, "Heading", kit::kSmall).Align(align::kLeft);
    kit::Icon(heading, "ticket", 32);
    kit::Text(heading, "Title", "Test product", kit::kBody);
    const auto row = kit::Row(root, "Cards", kit::kSmall).Align(align::kLeft);
    game::IAPShopProduct& card = shop_cards::GridCard(row, products::kSquidPack, "developer");
    // The shop's test purchase buys it through the shop's own list.
    shop.productInitializer.products.emplace_back(card);
}

// The sliders go straight into the stretched column, under the heading, and not into a grid of
// tool-sized cells.
void AddSliders(kit::Node list) {
    const auto root = kit::Column(list, "Group_Sliders", kit::kSmall).StretchChildren();
    const auto heading = kit::Row(root, "Heading", kit::kSmall).Align(align::kLeft);
    kit::Icon(heading, "wrench", 32);
    kit::Text(heading, "Title", "Tuning", kit::kBody);
    AddTuningSliders(root);
}

}  // namespace

// The panel and its tools column must already be set in `hud`, as both are dereferenced at once;
// so AddDeveloperPanel comes first, then the shop and the bank, then this. Moving a call below
// moves its group on screen.
void AddDeveloperTools(const Hud& hud, game::IAPShop& shop, game::DailyRewardController& bank) {
    EditorPanel& panel = *hud.developerPanel;
    const kit::Node list = hud.developerTools->GetObject();
    AddCurrencies(list, panel);
    AddLevels(list, panel);
    AddSpeeds(list, panel);
    AddDay(list, panel);
    AddCheats(list, panel);
    AddShopsAndPrompts(list, panel);
    AddTrainings(list, panel);
    AddBank(list, bank);
    // The panel component sits on the window, and the window's parent is the canvas that it was
    // built on. If the window were ever wrapped in another object, this would pass the wrapper
    // instead of the canvas.
    AddRewards(list, *panel.GetObject().Parent());
    AddTestProduct(list, shop);
    AddSliders(list);
}

}  // namespace content
