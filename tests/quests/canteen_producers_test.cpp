/*
 * Checks how a station fills its counter: an item grows at a spawn position, jumps into the
 * storage, and the next one begins until the storage is full. Station builds the producer, lets
 * the test tune it and then counts what arrives. The tests move time on by cycles or parts of them
 * and compare counts, scales and positions. The sandwich station is watched frame by frame
 * instead, because its layers land one after another before anything is made.
 */
#include "engine/render/particle_system.h"
#include "idle/storages/output_storage.h"
#include "quests/canteen/food_producer.h"
#include "support/canteen_test.h"
#include "support/storage_test.h"

namespace game {
namespace {

using engine::SceneObject;

/// A station with a storage and two spawn positions. A cycle takes 0.5 s to grow and 0.3 s to jump in.
class CanteenProducersTest : public support::StorageTest {
protected:
    // One item from nothing to stored takes 0.8 s, so filling the default three places takes 2.4
    // s.
    static constexpr float kCycle = 0.5f + 0.3f;

    // type_identity_t keeps the parameter out of template deduction, so a bare lambda can be
    // passed while Producer stays the default or is named by the caller.
    template <class Producer = FoodProducer>
    Producer& Station(const std::type_identity_t<std::function<void(Producer&)>>& tune = {}) {
        Producer* made = nullptr;
        Build("Station", [&](SceneObject& root) {
            Producer& producer = root.AddComponent<Producer>();
            producer.outputStorage = root.AddChild("Counter", {0, 0, 2}).AddComponent<OutputStorage>();
            producer.itemToProduce = food;
            producer.spawnDuration = 0.5f;
            producer.produceDuration = 0.3f;
            producer.capacity = 3;
            for (const float x : {-1.0f, 1.0f})
                producer.spawnPositions.emplace_back(root.AddChild("Spawn", {x, 1, 0}).GetTransform());
            // Runs after the defaults, so a test can override them (capacity 4 instead of 3) and
            // reach the storage, which exists by now.
            if (tune) tune(producer);
            made = &producer;
        });
        added = 0;
        made->outputStorage->onAddItem.Add([this] { ++added; });
        return *made;
    }

    /// Takes an item as a customer would, and puts it away.
    static void Take(FoodProducer& station) {
        // Needs at least one item in the storage, as the one taken is used at once.
        ObjectPools::DestroyObject(station.outputStorage->TakeLastItem()->GetObject());
    }

    /// The item growing at a spawn position, if any.
    static engine::Ref<ResourceItem> GrowingAt(const engine::Transform& spawn) {
        // A growing item is a child of its spawn position, so looking among the children finds it;
        // once it has jumped off, the result is null.
        const auto items = spawn.GetObject().GetComponentsInChildren<ResourceItem>();
        return items.empty() ? nullptr : items.front();
    }

    engine::Template& food = support::FoodTemplate("soup");
    int added = 0;
};

TEST_F(CanteenProducersTest, AFullStorageStopsProductionAndEachTakeRefillsItOnce) {
    FoodProducer& station = Station();
    int removals = 0;
    station.onItemRemoved.Add([&] { ++removals; });
    RunFor(3 * kCycle + 0.1f);
    EXPECT_EQ(station.outputStorage->itemCount, 3);
    // Station sets neither the currency nor the capacity on the storage itself. Both have to come
    // from the producer, out of itemToProduce and capacity.
    EXPECT_EQ(station.outputStorage->currencies.front(), &support::FoodOf(food));
    EXPECT_EQ(station.outputStorage->Capacity(), 3);
    EXPECT_FALSE(station.IsProducing());
    // Two seconds hold two full cycles of 0.8 s, so a station that didn't stop would have added
    // more.
    RunFor(2);
    EXPECT_EQ(added, 3);

    Take(station);
    // No frame has run since the take, so the take itself has to restart production.
    EXPECT_TRUE(station.IsProducing());
    RunFor(kCycle + 0.1f);
    EXPECT_EQ(station.outputStorage->itemCount, 3);
    EXPECT_FALSE(station.IsProducing());
    EXPECT_EQ(added, 4);

    // Two takes at once still make one item at a time.
    Take(station);
    Take(station);
    EXPECT_EQ(removals, 3);
    RunFor(kCycle + 0.1f);
    // 3 - 2 = 1 is left after the two takes and one cycle adds one. Two items made side by side
    // would give 3 here.
    EXPECT_EQ(station.outputStorage->itemCount, 2);
    RunFor(kCycle);
    EXPECT_EQ(station.outputStorage->itemCount, 3);
    RunFor(2);
    EXPECT_EQ(added, 6);
    EXPECT_EQ(LiveItems(), 3);
}

TEST_F(CanteenProducersTest, AStationSwitchedOffMidCycleCooksOnWhenSwitchedOnAgain) {
    FoodProducer& station = Station();
    RunFor(0.2f);
    station.GetObject().SetActive(false);
    RunFor(2);
    station.GetObject().SetActive(true);
    EXPECT_TRUE(station.IsProducing());
    // Enough for three whole cycles from the start, so the interrupted item may begin anew.
    RunFor(3 * kCycle + 0.1f);
    EXPECT_EQ(station.outputStorage->itemCount, 3);
    EXPECT_FALSE(station.IsProducing());
    // The half-grown item did not stay behind.
    EXPECT_EQ(LiveItems(), 3);
}

TEST_F(CanteenProducersTest, ItemsGrowInTurnAtEachSpawnPosition) {
    FoodProducer& station = Station([](FoodProducer& producer) { producer.capacity = 4; });
    const auto& spawns = station.spawnPositions;
    std::vector<int> order;
    for (int cycle = 0; cycle < 4; ++cycle) {
        Step();
        const auto first = GrowingAt(*spawns[0]), second = GrowingAt(*spawns[1]);
        // Comparing the negations asks for exactly one growing item: neither none nor one at both
        // positions.
        ASSERT_NE(!first, !second) << cycle;
        const engine::Ref<ResourceItem> growing = first ? first : second;
        order.push_back(first ? 0 : 1);
        EXPECT_LT(growing->GetTransform().LocalScale().x, 0.2f);
        RunFor(0.5f - 2 * kFrame);
        EXPECT_GT(growing->GetTransform().LocalScale().x, 0.9f);
        // With the single Step and the run before it, a pass lasts one frame + (0.5 s - 2 frames)
        // + (0.3 s + 1 frame) = 0.8 s. That is exactly one cycle, so each pass starts with a new
        // item.
        RunFor(0.3f + kFrame);
    }
    EXPECT_EQ(order, (std::vector{0, 1, 0, 1}));
    RunFor(0.1f);
    EXPECT_EQ(station.outputStorage->itemCount, 4);
}

TEST_F(CanteenProducersTest, AStationThatHidesItsItemsGrowsThemToNothing) {
    FoodProducer& station = Station([](FoodProducer& producer) { producer.outputStorage->doHide = true; });
    RunFor(0.4f);
    EXPECT_LT(GrowingAt(*station.spawnPositions[0])->GetTransform().LocalScale().x, 1e-3f);
}

/// Remembers where its object was put away.
struct Ingredient : engine::Component {
    // Each hiding overwrites the position, so it holds the place where the layer was when last put
    // away, before it went home.
    void OnDisable() override { lastPosition = GetTransform().Position(); }
    engine::Vector3 lastPosition{0.0f};
};

TEST_F(CanteenProducersTest, ASandwichIsPiledUpIngredientByIngredientBeforeItIsMade) {
    std::vector<engine::Ref<Ingredient>> layers;
    SandwichProducer& station = Station<SandwichProducer>([&](SandwichProducer& producer) {
        SceneObject& station = producer.GetObject();
        for (const float offset : {0.1f, 0.05f, 0.1f}) {
            SceneObject& layer = station.AddChild("Layer", {0, 0.3f, -1});
            layer.SetActive(false);
            layers.emplace_back(layer.AddComponent<Ingredient>());
            producer.sandwichIngredients.push_back(
                {layer, station.AddChild("Crumbs").AddComponent<engine::ParticleSystem>(), offset});
        }
    });
    const engine::Transform& spawn = *station.spawnPositions[0];
    std::vector<float> landings, shownAt;
    bool madeEarly = false;
    const double start = engine::Time::Now();
    while (landings.size() < 3) {
        Step();
        ASSERT_LT(engine::Time::Now() - start, 1);
        // Goes on from the first layer not yet seen, so each layer's moment is noted once and in
        // order.
        for (size_t i = shownAt.size(); i < layers.size() && layers[i]->GetObject().ActiveSelf(); ++i) {
            shownAt.push_back(static_cast<float>(engine::Time::Now() - start));
        }
        const auto& ingredient = station.sandwichIngredients[landings.size()];
        if (ingredient.particle->IsPlaying()) landings.push_back(static_cast<float>(engine::Time::Now() - start));
        // Counts sandwiches still in the air too, since one already jumping has been made. In the
        // frame of the third landing one is allowed, as landings has reached 3 by then.
        const int sandwiches = station.outputStorage->InAirItemCount() + station.outputStorage->itemCount;
        if (landings.size() < 3 && sandwiches > 0) madeEarly = true;
    }
    EXPECT_EQ(station.outputStorage->InAirItemCount(), 1);
    EXPECT_FALSE(madeEarly);
    EXPECT_THAT(shownAt, testing::ElementsAre(testing::FloatNear(0, 0.02f), testing::FloatNear(0.2f, 0.02f),
                                              testing::FloatNear(0.4f, 0.02f)));
    EXPECT_THAT(landings, testing::ElementsAre(testing::FloatNear(0.2f, 0.02f), testing::FloatNear(0.4f, 0.02f),
                                               testing::FloatNear(0.6f, 0.02f)));

    // The layers were put away where they had landed, back at their own place.
    for (size_t i = 0; i < layers.size(); ++i) {
        EXPECT_FALSE(layers[i]->GetObject().ActiveSelf());
        // Each height is the sum of the offsets of the layers beneath: 0, then 0.1, then 0.1 +
        // 0.05 = 0.15. The last offset carries no layer.
        const float height = std::vector{0.0f, 0.1f, 0.15f}[i];
        EXPECT_THAT(layers[i]->lastPosition, support::IsNear(spawn.Position() + engine::Vector3(0, height, 0), 1e-3f))
            << i;
        EXPECT_THAT(layers[i]->GetTransform().LocalPosition(), support::IsAt(0, 0, 0));
    }

    RunFor(0.3f + kFrame);
    ASSERT_EQ(station.outputStorage->itemCount, 1);
    EXPECT_THAT(station.outputStorage->items[0]->GetTransform().LocalScale(), support::IsAt(1, 1, 1));
    // The next sandwich begins with the first layer; the second spawn position is never used.
    EXPECT_TRUE(layers[0]->GetObject().ActiveSelf());
    EXPECT_FALSE(GrowingAt(*station.spawnPositions[1]));
}

}  // namespace
}  // namespace game
