/*
 * Checks the ways money on the ground reaches the player's total: coin storages that pay out as a
 * whole, the magnet that draws in loose money, and spawner piles that are saved by id and rebuilt.
 * Tests fill a pile, move a collector from far away onto it, let time run and compare the total
 * with the worth put in. Counts of live items and of slot children show that no note stays behind
 * after payment.
 */
#include "content/art/ui_kit.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "foundation/managers/menu_manager.h"
#include "idle/stacks/currency_magnet.h"
#include "idle/storages/currency_storage.h"
#include "presentation/currency/currency_bar.h"
#include "prison/money/currency_spawner.h"
#include "support/storage_test.h"

namespace game {
namespace {

constexpr std::string_view kMoney = content::currencies::kMoney;

class Money : public support::StorageTest {
protected:
    Money() {
        Spawn<MenuManager>([](MenuManager& menu) {
            // The menu and its currency bar are switched off and merely hold the canvas, bar and
            // icon references that the code under test can look up.
            menu.SetEnabled(false);
            menu.gameUICanvasGroup = menu.GetObject().AddComponent<engine::CanvasGroup>();
            menu.mainCanvas = content::kit::ScreenCanvas(menu.GetObject());
            menu.moneyCurrencyBar = menu.GetObject().AddChild("Bar").AddComponent<CurrencyBar>();
            menu.moneyCurrencyBar->SetEnabled(false);
            menu.moneyCurrencyBar->icon = content::kit::Icon(menu.GetObject(), "money");
        });
    }

    // Starts far from the origin, where the piles stand, so nothing is collected until a test
    // moves it. The body is kinematic, so its place is set by the test and not by physics. One
    // step runs before the magnet is returned.
    CurrencyMagnet& Player() {
        CurrencyMagnet& magnet = Place(
            kAway, [](engine::SceneObject & player) -> auto& {
                player.SetLayer(content::layers::kPlayer);
                player.AddComponent<engine::CapsuleCollider>();
                player.AddComponent<engine::Rigidbody>().isKinematic = true;
                CurrencyMagnet& added = content::AddMoneyMagnet(player);
                added.moneyParent = player.AddChild("Pocket");
                return added;
            });
        Step();
        return magnet;
    }

    // With a custom value, a coin is worth the pile's eachCurrencyValue, which is 5 unless a test
    // changes it. The tune callback runs while the object is being built, so it can also put coins
    // in beforehand.
    CurrencyStorage& Coins(const std::function<void(CurrencyStorage&)>& tune = {}) {
        CurrencyStorage& pile = Place(
            engine::kZero, [&](engine::SceneObject & object) -> auto& {
                CurrencyStorage& added = content::AddCurrencyStorage(object);
                added.useCustomValue = true;
                if (tune) tune(added);
                return added;
            });
        return pile;
    }

    // The id is the key under which the pile's unpaid worth is saved. With an empty id nothing is
    // written to the save.
    CurrencySpawner& Pile(std::string id) {
        return Place(
            engine::kZero, [&](auto& object) -> auto& { return content::AddMoneyPile(object, id); });
    }
};

TEST_F(Money, APileOfAnySizePaysItsExactWorthInGoodTime) {
    IdleStack& stack = Stack({.currencies = {kDirty}, .capacity = 1});
    CurrencyStorage& pile = Coins();
    Step();
    int expected = 0;
    for (const int coins : {1, 7, 29, 125}) {
        // The collector leaves first and a few steps pass, so that each round begins with a new
        // arrival at a full pile.
        Move(stack, kAway);
        Step(3);
        pile.eachCurrencyValue = 2;
        Fill(pile, coins - 1, kMoney);
        // The last coin is added at a value of 8 after the others came at 2, so a payout using one
        // value for the whole pile would be wrong. For 7 coins: 6 times 2 plus 8 is 20, the same
        // as 2 times 7 plus 6.
        pile.eachCurrencyValue = 8;
        Fill(pile, 1, kMoney);
        expected += 2 * coins + 6;
        Move(stack, engine::kZero);
        // The wait is the same for 1 coin and for 125, so the time of a payout must not grow in
        // step with the pile.
        RunFor(1.5f);
        EXPECT_EQ(Total(), expected) << coins;
        EXPECT_TRUE(pile.IsEmpty());
        EXPECT_EQ(LiveItems(), 0);
    }
}

TEST_F(Money, CoinsThatLandOrVanishDuringAPayOutChangeNothing) {
    CurrencyStorage& pile = Coins();
    Step();
    Fill(pile, 40, kMoney);
    // Two coins are still on their way when the payout starts, and one of the 40 lying there loses
    // its object. The payout is still 40 times 5, or 200, and the two late coins stay behind as
    // 10.
    pile.AddCurrency(pile.GetTransform(), 2);
    engine::Destroy(pile.items.front()->GetObject());
    pile.TakeLastItem();
    RunFor(2);
    EXPECT_EQ(Total(), 200);
    EXPECT_EQ(pile.TotalMoneyInside(), 10);
}

TEST_F(Money, TheFirstPileLacksWhatThePlayerAlreadyHas) {
    const auto first = [](CurrencyStorage& pile) {
        pile.isFirstMoney = true;
        for (int i = 0; i < 20; ++i) pile.items.push_back(Item(kMoney));
    };
    // One coin is taken off for each unit of money held, whatever a coin is worth. Holding 5
    // removes 5 of the 20 coins and leaves 15 worth 5 each; once 20 are held, no coin is left and
    // the pile itself goes away.
    Earn(5);
    const CurrencyStorage& rest = Coins(first);
    Step();
    EXPECT_EQ(rest.TotalMoneyInside(), 15 * 5);
    Earn(15);
    const engine::Ref<CurrencyStorage> gone = Coins(first);
    Step();
    EXPECT_FALSE(gone);
}

TEST_F(Money, TheMagnetTakesLooseMoneyAndProducersPilesButNoMoneyPile) {
    CurrencyMagnet& magnet = Player();
    magnet.collectType = CurrencyMagnet::CollectTypes::TakeAllAfterAWhile;
    OutputStorage& output = Output({{kMoney}, 40});
    CurrencyStorage& coins = Coins();
    Step();
    Fill(output, 40, kMoney);
    Fill(coins, 3, kMoney);
    // Read before the magnet arrives, because the items leave the output afterwards.
    const int worth = output.items[0]->Value();
    content::WorldItemTemplate(kMoney).Instantiate({1, 0, 0});
    Move(coins, {10, 0, 0});

    Move(magnet, engine::kZero);
    RunFor(1);
    // One item goes per collectDuration, so a second takes about 1 / collectDuration of them. The
    // tolerance of 1.5 allows for frames that do not fall exactly on that beat.
    EXPECT_NEAR(40 - output.itemCount, 1 / magnet.collectDuration, 1.5f);
    RunFor(3);
    EXPECT_TRUE(output.IsEmpty());
    Move(magnet, {10, 0, 0});
    RunFor(1);
    // 40 from the output and the loose one make 41. The magnet then stood by the coin storage for
    // a second, and its 3 coins are still live.
    EXPECT_EQ(Total(), 41 * worth);
    EXPECT_EQ(LiveItems(), 3);
}

TEST_F(Money, EarningsWaitAcrossARestartUntilThePlayerComes) {
    CurrencySpawner& before = Pile("laundry");
    Step();
    before.SpawnCurrency({3, 1, 0}, 14, 1);
    // True while the notes are still in the air, before the pile holds anything.
    EXPECT_TRUE(before.WillHaveCurrency());
    RunFor(0.5f);
    engine::Destroy(before.GetObject());

    CurrencySpawner& pile = Pile("laundry");
    RunFor(0.5f);
    // The rebuilt pile deals its notes round the slots in turn. Slot 1 has three and slot 2 has
    // two, which fits 14 notes over six slots: two full rounds and two more. The third note in a
    // slot lies two steps of offsetY up.
    EXPECT_EQ(pile.slots[1]->ChildCount(), 3);
    EXPECT_EQ(pile.slots[2]->ChildCount(), 2);
    EXPECT_NEAR(pile.slots[1]->Child(2).LocalPosition().y, 2 * pile.offsetY, 1e-3f);

    CurrencyMagnet& player = Player();
    // With the trigger off, standing on the pile pays nothing. The player then has to leave and
    // come back, so that the arrival happens with the trigger on.
    pile.SetTrigger(false);
    Move(player, engine::kZero);
    RunFor(0.5f);
    EXPECT_EQ(Total(), 0);
    Move(player, kAway);
    pile.SetTrigger(true);
    Step(3);
    Move(player, engine::kZero);
    RunFor(0.5f);
    EXPECT_EQ(Total(), 14);
    EXPECT_EQ(Persist().CurrencySpawnerData()["laundry"], 0);

    // The player is still standing there, so two notes of 3 are paid as they land, without a new
    // arrival: 14 + 6 is 20.
    pile.SpawnCurrency({3, 1, 0}, 2, 3);
    RunFor(1);
    EXPECT_EQ(Total(), 20);
    EXPECT_EQ(LiveItems(), 0);
}

// The game's piles stop growing at a height, and whatever lands on them after that is kept and paid all the same.
TEST_F(Money, ATallPileStopsGrowingYetKeepsSavesAndPaysEveryNote) {
    // Counts active notes alone and finds the highest of them. Notes above the limit stay in their
    // slots as inactive children, so ChildCount would give a different number.
    const auto seen = [](const CurrencySpawner& pile) {
        int count = 0;
        float top = 0;
        for (const auto& slot : pile.slots) {
            for (int i = 0; i < slot->ChildCount(); ++i) {
                if (!slot->Child(i).GetObject().ActiveSelf()) continue;
                ++count;
                top = std::max(top, slot->Child(i).LocalPosition().y);
            }
        }
        return std::pair(count, top);
    };
    CurrencySpawner& before = Pile("canteen");
    ASSERT_GT(before.mostLayers, 0);
    const int most = before.mostLayers * static_cast<int>(before.slots.size());
    // Layers start at height 0, so the top one lies at mostLayers - 1 steps; the small extra
    // absorbs float error.
    const float height = static_cast<float>(before.mostLayers - 1) * before.offsetY + 1e-3f;
    Step();
    // Notes of value 1 make worth equal to count. Three times the visible limit means that two
    // thirds are hidden, and the save must still hold the full sum.
    before.SpawnCurrency({3, 1, 0}, 3 * most, 1);
    RunFor(0.5f);
    EXPECT_EQ(seen(before).first, most);
    EXPECT_LE(seen(before).second, height);
    EXPECT_EQ(Persist().CurrencySpawnerData()["canteen"], 3 * most);
    engine::Destroy(before.GetObject());

    // Rebuilt from the save, and then given more, it looks the same and holds it all.
    CurrencySpawner& pile = Pile("canteen");
    RunFor(0.5f);
    pile.SpawnCurrency({3, 1, 0}, 5, 1);
    RunFor(0.5f);
    EXPECT_EQ(seen(pile).first, most);
    EXPECT_LE(seen(pile).second, height);
    EXPECT_EQ(pile.TotalValue(), 3 * most + 5);

    CurrencyMagnet& player = Player();
    Move(player, engine::kZero);
    RunFor(0.5f);
    EXPECT_EQ(Total(), 3 * most + 5);
    EXPECT_EQ(Persist().CurrencySpawnerData()["canteen"], 0);
    EXPECT_EQ(LiveItems(), 0);
    for (const auto& slot : pile.slots) EXPECT_EQ(slot->ChildCount(), 0) << "every note went back to its pool";
}

// However large a payment is, the pile makes no more pickups for it than its limit, and they are worth all of it.
TEST_F(Money, AHugePaymentMakesABoundedPileWorthAllOfIt) {
    CurrencySpawner& pile = Pile("");
    Step();
    // More notes than the limit are asked for, so each pickup has to stand for several. The second
    // payment, one above the limit, does not divide evenly, and its remainder must not get lost.
    pile.SpawnCurrency({3, 1, 0}, 5 * CurrencySpawner::MaxPickups, 1);
    pile.SpawnCurrency({3, 1, 0}, CurrencySpawner::MaxPickups + 1, 3);
    RunFor(1);
    int pickups = 0;  // Shown or hidden inside the pile.
    for (const auto& slot : pile.slots) pickups += slot->ChildCount();
    // The limit applies to one payment and not to the pile, so two payments give twice as many
    // pickups.
    EXPECT_EQ(pickups, 2 * CurrencySpawner::MaxPickups);
    EXPECT_EQ(pile.TotalValue(), 5 * CurrencySpawner::MaxPickups + 3 * (CurrencySpawner::MaxPickups + 1));
}

TEST_F(Money, OnlyLandedMoneyIsPaidAndOnlyToACollectorNearby) {
    CurrencySpawner& pile = Pile("");
    // The box reaches 10 to each side, so a player at 7 is inside the trigger yet too far off to
    // be paid.
    pile.GetComponent<engine::BoxCollider>()->SetSize({20, 2, 20});
    CurrencyMagnet& player = Player();
    Move(player, {7, 0, 0});
    pile.SpawnCurrency(engine::kZero, 4, 1);
    RunFor(0.5f);
    EXPECT_EQ(Total(), 0);

    pile.SpawnCurrency(engine::kZero, 3, 1);
    // Called directly, it pays the same distant player, but just the 4 notes that have landed. The
    // 3 thrown a moment earlier are in the air and remain in the pile.
    pile.CollectAllItems(player.GetTransform());
    RunFor(0.5f);
    EXPECT_EQ(Total(), 4);
    EXPECT_EQ(pile.TotalValue(), 3);
    EXPECT_TRUE(Persist().CurrencySpawnerData().empty());
}

}  // namespace
}  // namespace game
