/*
 * Plays through the life of buildings: offering, paying, unlocking, upgrading and then producing
 * or converting items. The fixture furnishes a building from a spec, starts it, and lets a visitor
 * stand in its zones while game time runs. Progress belongs to the building's item and its saved
 * data, so Restart can end the game and build the same ids again to see what was kept. For the
 * machines, LiveItems() is compared with the storages to show that no piece is lost or made twice.
 */
#include "content/templates/buildings.h"

#include "content/art/sounds.h"
#include "content/art/ui_kit.h"
#include "content/flags.h"
#include "content/screens/upgrade_screens.h"
#include "content/templates/zones.h"
#include "engine/audio/audio_source.h"
#include "engine/render/mesh_renderer.h"
#include "engine/spline/spline.h"
#include "engine/spline/spline_follower.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "foundation/states/game_state_listener.h"
#include "foundation/states/game_state_manager.h"
#include "idle/buildings/building_manager.h"
#include "idle/buildings/building_upgrade_popup.h"
#include "idle/buildings/converter.h"
#include "idle/buildings/producer.h"
#include "idle/buildings/tile_machine.h"
#include "idle/economy/building_item.h"
#include "idle/economy/idle_events.h"
#include "idle/economy/idle_persist_data.h"
#include "idle/economy/idle_references.h"
#include "presentation/audio/audio_source_controller.h"
#include "presentation/panels/converter_canvas.h"
#include "presentation/ui/animated_button.h"
#include "presentation/ui/popup.h"
#include "zone_test.h"

namespace {

using namespace game;
using content::MachineItem;
using content::currencies::ItemTemplate;
using engine::SceneObject;

class BuildingsTest : public ZoneTest {
protected:
    /// Started, and far from the ones before it.
    template <class Add>
    auto& Put(Add add) {
        // The number of buildings so far sets the place, ten units apart, so a visitor standing at
        // one does not reach the zones of another.
        auto& building = Place({10.0f * static_cast<float>(_placed.size()), 0, 0}, add);
        _placed.emplace_back(building.GetObject());
        Step(2);
        return building;
    }

    template <class Kind = Building>
    Kind& Make(
        const content::BuildingSpec& spec, const std::function<void(Kind&)>& tune = [](Kind&) {}) {
        return Put([&](SceneObject& object) -> Kind& {
            Kind& building = object.AddComponent<Kind>();
            content::FurnishBuilding(building, spec, "shirt", engine::kOne);
            content::AddOpenPart(building, "Model");
            // Tuning comes after the furnishing, so it can replace what the spec set up, and
            // before the steps in Put that start the building.
            tune(building);
            return building;
        });
    }

    Building& ForSale(std::string_view id, int price) {
        return Make({.item = MachineItem(id, price), .isAvailable = true});
    }
    static content::BuildingSpec Owned(std::string_view id) { return {.item = MachineItem(id, 1), .isUnlocked = true}; }

    Converter& Washer() {
        // The washer takes a load of 4 pieces and needs 3 seconds for it; the timings in the tests
        // below rest on these two numbers.
        return Put([](SceneObject & object) -> auto& { return content::AddWasher(object, Owned("washer"), 4, 3); });
    }

    template <class Kind>
    void AddStorages(Kind& building, int outputCapacity) {
        building.inputStorage = Input({.currencies = {kDirty}, .capacity = 10});
        building.outputStorage = Output({.currencies = {kClean}, .capacity = outputCapacity});
    }

    /// Ends the game at once, and starts it again without any building.
    void Restart(const std::vector<engine::Ref<BuildingItem>>& items) {
        // The old buildings are switched off first, so that they do not act in the new game beside
        // their successors.
        for (const auto& object : _placed) object->SetActive(false);
        // The items are passed in again because the restarted economy gets its list of known
        // buildings from these references.
        RestartEconomy([&](SceneObject& root) { root.GetComponent<IdleReferences>()->buildings = items; });
    }

    static bool Shows(const Building& building, std::string_view part) {
        // This reads the part's own flag and not the hierarchy's, and the part must exist under
        // exactly this name.
        return building.GetTransform().Find(part)->GetObject().ActiveSelf();
    }

private:
    // Holds what Restart has to switch off. It is not emptied there, so new buildings still get
    // places of their own.
    std::vector<engine::Ref<SceneObject>> _placed;
};

TEST_F(BuildingsTest, OneVisitPaysInChunksThenOpensTheBuildingAndOffersTheNext) {
    Building& next = Make({.item = MachineItem("next", 70)});
    Building& first = ForSale("first", 100);
    // The link is set after both have started; the next building stays hidden until the first one
    // is opened.
    first.nextBuildings = {next};
    first.spendDuration = 0.05f;
    EXPECT_FALSE(Shows(next, "PayZone"));
    EXPECT_FALSE(Shows(first, "Model"));
    // Tutorials wait for this to turn false: it answers whether the money is still short of the price.
    Earn(99);
    EXPECT_TRUE(IdleInventory::IsMoneyEnough(first));
    Earn(1);
    EXPECT_FALSE(IdleInventory::IsMoneyEnough(first));
    Earn(30);
    std::vector<int> totals;
    IdleEvents::onCurrencyChanged.Add(&first, [&] { totals.push_back(Total()); });

    Stand(Visitor(), *first.dropZone, 2);
    // The visitor holds 130 and owes 100. Three chunks of 32 leave 98, 66 and 34, and the last is
    // cut to the 4 still owed, so 30 remain.
    EXPECT_THAT(totals, testing::ElementsAre(98, 66, 34, 30));
    EXPECT_EQ(first.CurrentBuildingState(), BuildingState::Idle);
    EXPECT_TRUE(Shows(first, "Model"));
    EXPECT_FALSE(Shows(first, "Cover") || Shows(first, "PayZone"));
    EXPECT_TRUE(Shows(next, "PayZone"));
    EXPECT_EQ(next.dropZone->zoneUI.costText->Text(), "70");
}

TEST_F(BuildingsTest, APaymentSurvivesQuittingMidVisitAndCoversALoweredPrice) {
    Earn(40);
    Building& before = ForSale("shed", 100);
    Stand(Visitor(), *before.dropZone, 2);
    // All 40 coins went in, so 60 of 100 are still owed and the bar stands at 0.4.
    EXPECT_EQ(before.dropZone->zoneUI.costText->Text(), "60");
    EXPECT_FLOAT_EQ(before.dropZone->zoneUI.fillBarImage->FillAmount(), 0.4f);

    // MachineItem returns the same item for an id it has seen, so this lowers the price that the
    // restarted game will read.
    MachineItem("shed", 0).cost.amount = 30;
    Restart({MachineItem("shed", 0)});
    Building& after = ForSale("shed", 0);
    EXPECT_EQ(after.persistData->cost.paidAmount, 40);
    // No money is left by now. The 40 paid earlier already cover the new price of 30, and the
    // visit alone opens the building.
    Stand(Visitor(), *after.dropZone, 1);
    EXPECT_TRUE(after.isUnlocked);
}

TEST_F(BuildingsTest, QuittingRightAfterAnUnlockKeepsTheChain) {
    Building& first = ForSale("first", 5);
    first.nextBuildings = {Make({.item = MachineItem("next", 70)})};
    Earn(5);
    Stand(Visitor(), *first.dropZone, 0);
    // The game must end at the very moment of unlocking, before anything that follows it has had
    // time to run.
    ASSERT_TRUE(RunUntil([&] { return first.isUnlocked; }));

    Restart({MachineItem("first", 5), MachineItem("next", 70)});
    EXPECT_TRUE(ForSale("first", 5).isUnlocked);
    // The rebuilt first building has no link to this one, so its offer can only come from what was
    // saved at the unlock.
    EXPECT_TRUE(Shows(Make({.item = MachineItem("next", 70)}), "PayZone"));
}

TEST_F(BuildingsTest, ARewardedPriceCountsStandsAndTakesNoMoney) {
    MachineItem("gift", 50).cost.costType = CostType::Rewarded;
    // Three stands are needed. Each pass first checks that the building is still locked, so it
    // must open on the third and not before.
    MachineItem("gift", 50).cost.rewardAmount = 3;
    Earn(50);
    Building& building = ForSale("gift", 50);
    Character& player = Visitor();
    for (const char* shown : {"1/3", "2/3", "3/3"}) {
        EXPECT_FALSE(building.isUnlocked);
        Stand(player, *building.dropZone, 1);
        EXPECT_EQ(building.dropZone->zoneUI.rewardText->Text(), shown);
        Fidget(player);
    }
    EXPECT_TRUE(building.isUnlocked);
    // The price of 50 was affordable all along, so an untouched total proves that the rewarded
    // path did not charge it.
    EXPECT_EQ(Total(), 50);
}

TEST_F(BuildingsTest, EachBoughtLevelShowsItsOwnModelAsAuthored) {
    IdleLevelUpgrade& levels = MachineItem("desk", 1).upgrades[BuildingUpgradeType::InputCapacity];
    // Three levels at 10 each raise the capacity to 6, 7 and 8.
    for (const float value : {6.0f, 7.0f, 8.0f}) levels.list.emplace_back(Cost{.amount = 10}, value);
    MachineItem("desk", 1).produceItem.yieldResource = ItemTemplate(kDirty);
    auto& desk = Make<FoodSupply>(Owned("desk"), [&](FoodSupply& supply) {
        supply.storages = {Input({.currencies = {kDirty}})};
        for (int level = 0; level < 4; ++level) {
            SceneObject& look = supply.GetObject().AddChild(std::to_string(level), {0, 2, 0});
            // Look 0 belongs to the desk before any upgrade, so four looks go with three levels.
            look.SetActive(level == 0);
            supply.levelUpgradeObjects.push_back({{look}});
        }
    });

    Earn(25);
    // The 25 coins pay for two levels. The third attempt fails, so level 2 is expected again, with
    // 5 coins left.
    for (const int level : {1, 2, 2}) {
        desk.UpgradeLevel(BuildingUpgradeType::InputCapacity);
        RunFor(2);
        for (int i = 0; i < 4; ++i) EXPECT_EQ(Shows(desk, std::to_string(i)), i == level);
        const auto look = desk.GetTransform().Find(std::to_string(level));
        // The wait has let any showing effect end. The look must then be back at its authored size
        // and height and not at some value from the middle of the effect.
        EXPECT_THAT(look->LocalScale(), support::IsAt(1, 1, 1));
        EXPECT_THAT(look->LocalPosition(), support::IsAt(0, 2, 0));
        EXPECT_EQ(desk.storages[0]->capacity, 5 + level);
    }
    EXPECT_EQ(Total(), 5);
}

TEST_F(BuildingsTest, ThePopupSellsLevelsUntilTheLastAndTheZoneShowsTheNextPrice) {
    // Both kinds of upgrade get levels, but the popup sells just InputCapacity, so it has to close
    // while ProduceDuration still has some to offer.
    for (const auto type : {BuildingUpgradeType::InputCapacity, BuildingUpgradeType::ProduceDuration}) {
        MachineItem("desk", 1).upgrades[type].list = {{Cost{.amount = 10}, 6}, {Cost{.amount = 20}, 7.5f}};
    }
    Building& desk = Make<Building>(Owned("desk"), [](Building& building) {
        const auto canvas = content::kit::ScreenCanvas(building.GetObject().AddChild("Canvas"), 0);
        building.buildingUpgradePopup = content::upgrade_screens::BuildingPopup(canvas, "Levels", "Desk", 2);
        building.buildingUpgradePopup->upgradeType = BuildingUpgradeType::InputCapacity;
        building.dropZone->isLevelUpgrade = true;
    });
    EXPECT_EQ(desk.dropZone->zoneUI.costText->Text(), "10");

    BuildingUpgradePopup& view = *desk.buildingUpgradePopup;
    Earn(15);
    view.popup->Show();
    RunFor(2);
    view.UpgradeButtonClick();
    EXPECT_EQ(view.levelText->Text(), "LEVEL 2");
    EXPECT_EQ(view.descriptionText->Text(), "InputCapacity +7.5");
    // Of the 15 coins 5 are left, and the next level costs 20.
    EXPECT_FALSE(view.upgradeButton->IsEnabled());
    for (const int i : {0, 1}) {
        // The second child of a star is its lit part: one level bought lights the first star and
        // not the second.
        EXPECT_EQ(view.stars[i]->GetTransform().Child(1).GetObject().ActiveInHierarchy(), i == 0);
        EXPECT_THAT(view.stars[i]->GetTransform().LocalScale(), support::IsAt(1, 1, 1));
    }

    Earn(15);
    view.UpgradeButtonClick();
    RunFor(1);
    EXPECT_EQ(Total(), 0);
    // The 5 coins left and 15 new ones pay for the last level exactly. With nothing more to sell,
    // the popup closes by itself.
    EXPECT_FALSE(view.popup->IsShowing() || view.GetObject().ActiveSelf());
}

TEST_F(BuildingsTest, TheManagerKnowsTheCheapestOfferAndWhenAllAreBought) {
    // The manager of game states has to exist before the listener below is built.
    Spawn<GameStateManager>();
    const std::vector<engine::Ref<Building>> all{ForSale("dear", 90), ForSale("cheap", 40),
                                                 Make({.item = MachineItem("hidden", 10)})};
    SceneObject& object = Build("Buildings", [&](SceneObject& root) {
        content::AddBuildingManager(root, all);
        content::flags::AddListener(root, {content::flags::Held("all_buildings_unlocked")});
    });
    // The hidden building costs only 10 but is not on offer, so the lowest price starts at 40.
    // Once the two offers are bought the answer is 0, yet the state stays inactive until the
    // hidden one is unlocked too.
    for (const auto& [index, lowest] : {std::pair{1, 40}, {0, 90}, {2, 0}}) {
        EXPECT_EQ(BuildingManager::Instance()->GetRemainingWithLowestCost(), lowest);
        EXPECT_FALSE(object.GetComponent<GameStateListener>()->IsStateActive());
        all[index]->Unlock("money");
    }
    EXPECT_TRUE(object.GetComponent<GameStateListener>()->IsStateActive());
}

TEST_F(BuildingsTest, AProducerWaitsForItsUnlockAndCutsABatchShortWhenFull) {
    BuildingItem& item = content::ChuteItem("chute", 5, 1, 5);
    // Batches of 3 do not divide the 5 places evenly: the second batch must stop after two pieces.
    item.produceItem.amount = 3;
    Producer& chute = Put([&](SceneObject & object) -> auto& {
        return content::AddLaundryChute(object, {.item = item, .isAvailable = true});
    });
    RunFor(3);
    EXPECT_EQ(LiveItems(), 0);

    Earn(5);
    Stand(Visitor(), *chute.dropZone, 6);
    EXPECT_EQ(chute.outputStorage->itemCount, 5);
    // Counting live items as well shows that the piece without a place was never created, and not
    // just left out of the storage.
    EXPECT_EQ(LiveItems(), 5);
}

TEST_F(BuildingsTest, ACrafterWorksOnlyWhileMannedAndLosesNothingToAFullOutput) {
    BuildingItem& item = MachineItem("press", 1);
    item.craftItem.resource = ItemTemplate(kDirty);
    item.craftItem.yieldResource = ItemTemplate(kClean);
    item.outputCapacity = 2;
    auto& press = Make<Crafter>(Owned("press"), [&](Crafter& crafter) {
        AddStorages(crafter, 0);
        crafter.resourcesSpawnPoint = crafter.craftingPoint = crafter.exitPoint = crafter.GetTransform();
        // Without somebody in the wait zone the press must not touch its input, which the first
        // three seconds check.
        crafter.hasMandatoryWaitZone = true;
        crafter.waitZone = content::AddWaitZone(crafter.GetObject().AddChild("Spot", {0, 0, -5}), {.icon = "bed"});
    });
    Fill(*press.inputStorage, 5);
    RunFor(3);
    EXPECT_EQ(press.inputStorage->itemCount, 5);

    Stand(Visitor(), *press.waitZone, 10);
    // A crafted piece replaces its raw one, so the number stays at 5 wherever the pieces are when
    // the full output stops the work.
    EXPECT_EQ(LiveItems(), 5);
    int made = 0;
    for (int i = 0; i < 10; ++i) {
        // Each round counts and removes what has come out, making room for more. Had a piece been
        // dropped while the output was full, the sum would fall short of 5.
        made += press.outputStorage->itemCount;
        press.outputStorage->Clear();
        RunFor(2);
    }
    EXPECT_EQ(made, 5);
}

TEST_F(BuildingsTest, AWasherRunsAFullLoadOnceHoweverManyLandInIt) {
    Converter& washer = Washer();
    int loads = 0;
    washer.onConverted.Add([&] { ++loads; });
    // The multiplier cuts the 3 seconds to 1.5, so the fill image is expected half full after 0.75
    // seconds.
    washer.SetDurationMultiplier(0.5f, true);
    Fill(*washer.inputStorage, 3);
    // Three pieces are not a full load, so nothing may start, however long they wait.
    RunFor(5);
    EXPECT_EQ(washer.converterCanvas->capacityText->Text(), "3/4");

    // This brings the input to 5, one more than a load. The wash still runs once and takes all
    // five along.
    Fill(*washer.inputStorage, 2);
    RunFor(0.75f);
    EXPECT_NEAR(washer.converterCanvas->fillImages[0]->FillAmount(), 0.5f, 0.03f);
    EXPECT_TRUE(Shows(washer, "Boost"));
    RunFor(5);
    EXPECT_EQ(loads, 1);
    EXPECT_FALSE(Shows(washer, "Boost"));
    EXPECT_EQ(washer.outputStorage->itemCount, 5);
    EXPECT_EQ(washer.outputStorage->PeekLastItem()->currency, &Kind(kClean));
    EXPECT_EQ(LiveItems(), 5);
}

TEST_F(BuildingsTest, AWasherStartsOnceItsOutputHasRoomAndKeepsWhatDoesNotFit) {
    Converter& washer = Washer();
    washer.outputStorage->SetCapacity(8);
    Fill(*washer.outputStorage, 5, kClean);
    Fill(*washer.inputStorage, 4);
    // Five of the 8 places are taken, which leaves 3 for a load of 4. Taking one piece away makes
    // room, and the washer starts at once, without a step.
    EXPECT_FALSE(washer.IsWorking());
    washer.outputStorage->TakeLastItem();
    EXPECT_TRUE(washer.IsWorking());

    // The output fills up during the wash: 4 and 3 make 7, so just one of the four washed pieces
    // fits, and 3 stay in the input.
    Fill(*washer.outputStorage, 3, kClean);
    RunFor(4);
    EXPECT_EQ(washer.outputStorage->itemCount, 8);
    EXPECT_EQ(washer.inputStorage->itemCount, 3);
    EXPECT_EQ(washer.converterCanvas->capacityText->Text(), "3/4");
}

TEST_F(BuildingsTest, AKilledWashConvertsNothing) {
    Converter& washer = Washer();
    Fill(*washer.inputStorage, 4);
    RunFor(1);
    // The wash is stopped after 1 of its 3 seconds. The full load still lying in the input must
    // not start it again.
    washer.KillProcess();
    RunFor(5);
    EXPECT_FALSE(washer.IsWorking());
    EXPECT_EQ(washer.inputStorage->itemCount, 4);
    EXPECT_EQ(washer.converterCanvas->fillImages[0]->FillAmount(), 0);
}

TEST_F(BuildingsTest, AWasherConvertsASinglePieceOnlyWhileItsOutputHasRoom) {
    Converter& washer = Washer();
    washer.outputStorage->SetCapacity(1);
    Fill(*washer.inputStorage, 2);
    washer.ConvertInputStorageItem();
    // The second call comes before any time has passed, so the place taken by the first piece has
    // to count already, even if that piece is still on its way.
    washer.ConvertInputStorageItem();
    RunFor(0.5f);
    EXPECT_EQ(washer.inputStorage->itemCount, 1);
    ASSERT_EQ(washer.outputStorage->itemCount, 1);
    EXPECT_EQ(washer.outputStorage->PeekLastItem()->currency->id, kClean);
}

TEST_F(BuildingsTest, AnIroningTableWorksPieceByPieceAndHoldsOneWhileItsOutputIsFull) {
    auto& table =
        Put([](SceneObject & object) -> auto& { return content::AddIroningTable(object, Owned("table"), 4, 1); });
    table.SetDurationMultiplier(0.1f, true);
    table.outputStorage->SetCapacity(8);
    Fill(*table.outputStorage, 6, content::currencies::kIronedClothes);
    Fill(*table.inputStorage, 3, kClean);
    // Three pieces are short of a full input of 4, so the boost does not apply: after 1.5 seconds
    // one piece has joined the six.
    RunFor(1.5f);
    EXPECT_EQ(table.outputStorage->itemCount, 7);
    RunFor(5);
    // The second piece has taken the eighth and last place by now, so the third stays on the
    // board, finished or not.
    EXPECT_TRUE(table.CurrentItem());

    table.outputStorage->Clear();
    RunFor(0.3f);
    // The emptied output lets the waiting piece go.
    EXPECT_EQ(table.outputStorage->itemCount, 1);

    // A full input goes through at once, at the boosted pace, but for the piece on the board.
    Fill(*table.inputStorage, 4, kClean);
    RunFor(0.4f);
    // Three of the four new pieces join the one already there, and the fourth is still being
    // ironed.
    EXPECT_EQ(table.outputStorage->itemCount, 4);
}

TEST_F(BuildingsTest, AConveyorBacksUpBehindAFullOutputAndLosesNothing) {
    auto& belt = Make<TileMachine>(Owned("belt"), [&](TileMachine& machine) {
        SceneObject& root = machine.GetObject();
        AddStorages(machine, 1);
        machine.yieldResourceItem = ItemTemplate(kClean);
        machine.tileRenderer = root.AddComponent<engine::MeshRenderer>();
        machine.audioSourceController = root.AddComponent<AudioSourceController>();
        machine.audioSourceController->audioSource = root.AddComponent<engine::AudioSource>();
        machine.audioSourceController->audioClip = content::SoundClip("conveyor");
        auto& path = root.AddComponent<engine::Spline>();
        path.AddPoint({0, 0, 0});
        path.AddPoint({1, 0, 0}).onReached.Add(
            [](auto& carrier) { carrier.template GetComponent<MachineSlot>()->CraftItem(); });
        path.AddPoint({2, 0, 0}).onReached.Add(
            [](auto& carrier) { carrier.template GetComponent<MachineSlot>()->DropToOutputStorage(); });
        for (int i = 0; i < 2; ++i) {
            auto& slot = root.AddChild("Slot").AddComponent<MachineSlot>();
            slot.splineController = slot.GetObject().AddComponent<engine::SplineFollower>();
            slot.splineController->SetPath(path);
            machine.slots.emplace_back(slot);
        }
    });
    Fill(*belt.inputStorage, 5);
    RunFor(10);
    // One piece fills the output and the two slots hold one each, so 2 of the 5 must still be in
    // the input.
    EXPECT_EQ(belt.inputStorage->itemCount, 2);
    EXPECT_EQ(LiveItems(), 5);

    belt.outputStorage->SetCapacity(10);
    RunFor(10);
    // With room for ten the belt moves again, and the pieces held on the slots arrive along with
    // the rest.
    EXPECT_EQ(belt.outputStorage->itemCount, 5);
    belt.outputStorage->ItemsForeach([](ResourceItem& item) { EXPECT_EQ(item.currency, &Kind(kClean)); });
    EXPECT_FALSE(belt.IsWorking());
}

}  // namespace
