#include <fmt/format.h>

#include "content/screens/device_sheets.h"
#include "content/screens/share_screen.h"
#include "engine/storage/save_store.h"
#include "foundation/bars/fill_bar_controller.h"
#include "idle/economy/idle_inventory.h"
#include "platform/share/local_share_sheet.h"
#include "platform/share/share_sheet_view.h"
#include "presentation/ui/toggleable_panel.h"
#include "shop/share/native_share_data.h"
#include "shop/share/native_share_manager.h"
#include "shop/share/native_share_notify_handler.h"
#include "shop/share/native_share_ui_handler.h"
#include "shop/share/reward_claim_container.h"
#include "support/hud_test.h"

namespace game {
namespace {

namespace kit = content::kit;

constexpr char kStoreLink[] = "store.example/tarnwick";
/// Three rewards: 100 money, 7 gold, 3 diamonds.
constexpr char kThreeRewards[] = R"({"native_share_data": {"enabled": true, "title_text": "Invite",
    "progress_text": "Paid ", "button_text": "Share", "shared_link_text": "Dig with me ",
    "currency_pairs": [{"currency": "money", "amount": 100}, {"currency": "gold", "amount": 7},
                       {"currency": "diamond", "amount": 3}]},
    "button_data_collection": {"buttons": {"share": {"android_enabled": true}}}})";

/// Share to earn as the resident scene builds it, over the main interface, with the local share sheet.
class ShareTest : public support::HudTest {
protected:
    ShareTest() {
        Settings().storeLinks.android = kStoreLink;
        platform::ShareSheetView::buildView = content::BuildShareSheet;
        platform::LocalShareSheet::Instance().options = {};
        SetRemote(kThreeRewards);
    }
    ~ShareTest() override { platform::ShareSheetView::buildView = nullptr; }

    /// By day in a prison, after the first night: when the button shows.
    void AddShare() {
        engine::SceneObject& flags = Build("TestFlags", [](engine::SceneObject&) {});
        for (const char* flag : {"level_ready", "dig_tutorial_done"}) {
            content::flags::AddInvoker(flags, flag).SetActiveState(true);
        }
        Show([&](kit::Node canvas) {
            const auto column = kit::Column(canvas, "Features").At(kit::align::kTopRight).Size(80, 540);
            manager = content::share::AddShare(canvas.Object(), {canvas, column, canvas, canvas});
            return &column.Object();
        });
        Step(2);
    }

    NativeShareUIHandler& Panel() { return *manager->nativeShareUIHandler; }
    std::string ProgressText() { return Panel().progressText->Text(); }

    /// Through the panel's invite button and the sheet's answer, as a player does it.
    void ShareBy(std::string_view answer) {
        Tap(*Panel().inviteButton);
        ASSERT_TRUE(RunUntil([] { return engine::SceneObject::Find("ShareSheet"); }));
        Step(2);
        Tap(Named(answer));
        ASSERT_TRUE(RunUntil([] { return !platform::LocalShareSheet::Instance().IsShowing(); }));
        Step(2);
    }

    int Wallet() { return Total("money") + Total("gold") + Total("diamond"); }

    engine::Ref<NativeShareManager> manager;
};

struct Progress {
    int sharedBefore;
    /// What a further share pays, in money, gold and diamonds.
    int money, gold, diamonds;
};

class ShareProgressTest : public ShareTest, public testing::WithParamInterface<Progress> {};

// Each share pays the next reward of the row; past the last it counts and pays nothing.
TEST_P(ShareProgressTest, AShareFromThisPointPaysTheNextRewardOnly) {
    const Progress progress = GetParam();
    Persist().SetSharedCount(progress.sharedBefore);
    AddShare();
    ASSERT_EQ(NativeShareManager::RewardCount, 3);
    EXPECT_EQ(ProgressText(), fmt::format("Paid {}/3", progress.sharedBefore));
    EXPECT_FLOAT_EQ(Panel().progressBar->FillAmount(), progress.sharedBefore / 3.0f);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Panel().Containers()[i]->earnToggle.enabled[0]->ActiveSelf(), i < progress.sharedBefore) << i;
    }

    std::vector<int> claims;
    const engine::ListenerId listening =
        NativeShareManager::OnRewardClaim.Add([&](int count) { claims.push_back(count); });
    const int money = Total("money"), gold = Total("gold"), diamonds = Total("diamond");
    Tap(Named("ShareButtonFace"));
    RunFor(0.5f);
    ShareBy("SendButton");
    RunFor(2);

    const bool pays = progress.sharedBefore < 3;
    const int after = pays ? progress.sharedBefore + 1 : progress.sharedBefore;
    EXPECT_EQ(Persist().SharedCount(), after);
    EXPECT_EQ(Total("money") - money, progress.money);
    EXPECT_EQ(Total("gold") - gold, progress.gold);
    EXPECT_EQ(Total("diamond") - diamonds, progress.diamonds);
    NativeShareManager::OnRewardClaim.Remove(listening);
    EXPECT_EQ(claims, pays ? std::vector{after} : std::vector<int>{});
    EXPECT_EQ(ProgressText(), fmt::format("Paid {}/3", after));
    EXPECT_FLOAT_EQ(Panel().progressBar->FillAmount(), after / 3.0f);
    if (pays) {
        EXPECT_TRUE(Panel().Containers()[after - 1]->earnToggle.enabled[0]->ActiveSelf());
    }
    EXPECT_TRUE(GameStateManager::Instance()->IsStateActive(
        content::flags::EqualTo("shared_count", static_cast<float>(after))));
}

INSTANTIATE_TEST_SUITE_P(Row, ShareProgressTest,
                         testing::Values(Progress{0, 100, 0, 0}, Progress{1, 0, 7, 0}, Progress{2, 0, 0, 3},
                                         Progress{3, 0, 0, 0}),
                         [](const auto& info) { return fmt::format("after{}", info.param.sharedBefore); });

TEST_F(ShareTest, ACancelledShareOrASecondRequestPaysNothing) {
    AddShare();
    Tap(Named("ShareButtonFace"));
    RunFor(0.5f);
    const int wallet = Wallet(), money = Total("money");
    ShareBy("CancelButton");
    RunFor(2);
    EXPECT_EQ(Persist().SharedCount(), 0);
    EXPECT_EQ(Wallet(), wallet);
    EXPECT_EQ(ProgressText(), "Paid 0/3");

    // A request while the sheet is open is turned down by the sheet and pays nothing; the open one still pays once.
    manager->OnInviteButtonClicked();
    ASSERT_TRUE(RunUntil([] { return engine::SceneObject::Find("ShareSheet"); }));
    manager->OnInviteButtonClicked();
    RunFor(0.5f);
    EXPECT_EQ(Persist().SharedCount(), 0);
    Step(2);
    Tap(Named("SendButton"));
    RunFor(2);
    EXPECT_EQ(Persist().SharedCount(), 1);
    EXPECT_EQ(Total("money"), money + 100);
}

// The reward is credited with the count: a run that ends while the card waits to pay, or while its icons fly, has it.
TEST_F(ShareTest, ThePaidRewardIsInTheWalletAtOnceAndIsNotCreditedAgainByItsFlight) {
    AddShare();
    const int money = Total("money");
    manager->TryClaim();
    EXPECT_EQ(Persist().SharedCount(), 1);
    EXPECT_EQ(Total("money"), money + 100) << "before the card pays";
    RunFor(3);
    EXPECT_EQ(Total("money"), money + 100) << "the flight only shows it";
}

struct Interrupted {
    const char* name;
    /// The share count in the player record, and the rewards that the wallet's file says were paid (-1: a save
    /// from before that was kept).
    int counted, paid;
    /// What the start then pays, in money, gold and diamonds, and the count it leaves.
    int money, gold, diamonds, settled;
};

class ShareInterruptedTest : public ShareTest, public testing::WithParamInterface<Interrupted> {};

// The count and the wallet are two files: a run that ended between their writes is settled at the next start, so
// that each reward of the row is paid exactly once.
TEST_P(ShareInterruptedTest, TheNextStartPaysWhatTheWalletLacksAndCountsWhatItHas) {
    const Interrupted run = GetParam();
    Persist().SetSharedCount(run.counted);
    if (run.paid >= 0) engine::SaveStore::Save("SharedRewardsPaid", run.paid, IdleInventory::FileInventoryPath());
    const int money = Total("money"), gold = Total("gold"), diamonds = Total("diamond");
    AddShare();
    EXPECT_EQ(Persist().SharedCount(), run.settled);
    EXPECT_EQ(Total("money") - money, run.money);
    EXPECT_EQ(Total("gold") - gold, run.gold);
    EXPECT_EQ(Total("diamond") - diamonds, run.diamonds);

    // The next share pays the next reward of the row, once.
    constexpr int kRow[] = {100, 7, 3};
    const int before = Wallet();
    manager->TryClaim();
    EXPECT_EQ(Persist().SharedCount(), run.settled + 1);
    EXPECT_EQ(Wallet() - before, kRow[run.settled]);
}

INSTANTIATE_TEST_SUITE_P(Cases, ShareInterruptedTest,
                         testing::Values(Interrupted{"countedButNotPaid", 1, 0, 100, 0, 0, 1},
                                         Interrupted{"twoCountedNonePaid", 2, 0, 100, 7, 0, 2},
                                         Interrupted{"paidButNotCounted", 0, 1, 0, 0, 0, 1},
                                         Interrupted{"settled", 1, 1, 0, 0, 0, 1},
                                         Interrupted{"anOlderSave", 2, -1, 0, 0, 0, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ShareTest, TheSheetCarriesTheLinkTextFollowedByTheStoreLink) {
    AddShare();
    EXPECT_EQ(NativeShareManager::GetNativeShareText(), fmt::format("Dig with me {}", kStoreLink));
    SetRemote(R"({"native_share_data": {"shared_link_text": ""}})");
    EXPECT_EQ(NativeShareManager::GetNativeShareText(), kStoreLink) << "the link alone";

    Tap(Named("ShareButtonFace"));
    RunFor(0.5f);
    Tap(*Panel().inviteButton);
    ASSERT_TRUE(RunUntil([] { return platform::LocalShareSheet::Instance().Sheet(); }));
    EXPECT_EQ(platform::LocalShareSheet::Instance().Sheet()->Content().subject, NativeShareManager::InviteTitleText);
    EXPECT_EQ(platform::LocalShareSheet::Instance().Sheet()->Content().text, kStoreLink);
}

TEST_F(ShareTest, TheButtonOpensThePanelAndItsBadgeGoesUntilTheNextStart) {
    AddShare();
    engine::SceneObject& badge = *engine::FindComponent<NativeShareNotifyHandler>()->notifyObject;
    EXPECT_TRUE(badge.ActiveSelf());
    TakeSounds();
    Tap(Named("ShareButtonFace"));
    RunFor(0.5f);
    EXPECT_TRUE(Panel().panel->IsShowing());
    EXPECT_FALSE(badge.ActiveSelf());
    EXPECT_THAT(TakeSounds(), testing::Contains("button"));

    Tap(*Panel().exitButton);
    RunFor(0.5f);
    EXPECT_FALSE(Panel().panel->IsShowing());
    EXPECT_THAT(TakeSounds(), testing::Contains("click"));
    Tap(Named("ShareButtonFace"));
    RunFor(0.5f);
    EXPECT_FALSE(badge.ActiveSelf());
}

struct Off {
    const char* name;
    const char* remote;
    const char* storeLink;
};

class ShareOffTest : public ShareTest, public testing::WithParamInterface<Off> {};

// Any of these switches the whole feature off: no panel, no rewards, no button.
TEST_P(ShareOffTest, TheFeatureIsOffAndItsButtonGoes) {
    SetRemote(GetParam().remote);
    Settings().storeLinks.android = GetParam().storeLink;
    AddShare();
    EXPECT_EQ(NativeShareManager::RewardCount, 0);
    EXPECT_TRUE(Panel().Containers().empty());
    EXPECT_FALSE(engine::SceneObject::Find("ShareButtonFace"));
    manager->TryClaim();
    EXPECT_EQ(Persist().SharedCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ShareOffTest,
    testing::Values(Off{"switchedOff", R"({"native_share_data": {"enabled": false}})", kStoreLink},
                    Off{"noStoreLink", "{}", ""},
                    Off{"noRewards", R"({"native_share_data": {"currency_pairs": []}})", kStoreLink},
                    Off{"aZeroReward", R"({"native_share_data": {"currency_pairs": [{"currency": "gold",
                        "amount": 5}, {"currency": "money", "amount": 0}]}})",
                        kStoreLink},
                    Off{"aPairWithoutCurrency", R"({"native_share_data": {"currency_pairs": [{"amount": 5}]}})",
                        kStoreLink}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace game
