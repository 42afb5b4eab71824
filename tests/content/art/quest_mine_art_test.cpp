#include <cmath>

#include "content/art/character/character_rig.h"
#include "content/art/character/clips.h"
#include "content/art/character/held_items.h"
#include "content/art/character/look.h"
#include "content/art/particles.h"
#include "content/art/props/mine_props.h"
#include "content/art/props/quest_mine_props.h"
#include "content/art/props/yard_props.h"
#include "content/economy/currencies.h"
#include "content/economy/currency_models.h"
#include "engine/animation/animator.h"
#include "engine/render/material.h"
#include "engine/render/particle_system.h"
#include "idle/economy/resource_item.h"
#include "support/art_shots.h"

namespace content {
namespace {

using engine::MeshPtr;
using engine::SceneObject;
using engine::Vector3;

/// The pieces of a rock, put together as they stand.
MeshPtr WholeRock(int count, int seed) {
    MeshBuilder rock;
    rock.Add(*props::OreRockBase(seed));
    for (const props::RockPart& part : props::OreRockParts(count, seed)) rock.Add(*part.mesh).At(part.position);
    return rock.Build("OreRock");
}

MeshPtr OreModel() {
    MeshBuilder ore;
    ore.Group([&] { models::Ore(ore); }).Grounded();
    return ore.Build("Ore");
}

const std::vector<support::BudgetedMesh>& Props() {
    using namespace props;
    static const std::vector<support::BudgetedMesh> all{
        {"CaveWall", [] { return CaveWall(6, 3, 1); }, 900},
        {"Pebbles", [] { return Pebbles(2); }, 120},
        {"MineLampPost", MineLampPost, 240},
        {"LampString",
         [] {
             MeshBuilder hung;
             hung.Add(*LampString(5, 0.4f)).At(0, 2.4f, 0);
             return hung.Build("LampString");
         },
         400},
        {"OreRock", [] { return WholeRock(6, 3); }, 400},
        {"OreRockBase", [] { return OreRockBase(3); }, 120},
        {"DynamiteSlotMark", DynamiteSlotMark, 260},
        {"MineRails", [] { return MineRails(6); }, 240},
        {"MineCart", MineCart, 500},
        {"CartMoneyPad", CartMoneyPad, 200},
        {"Ore", OreModel, 150},
    };
    return all;
}

class QuestMineArtTest : public support::ArtShotTest {
protected:
    explicit QuestMineArtTest(int width = 480, int height = 480)
        : ArtShotTest("mine", palette::kSoilDark, width, height) {}

    /// A lamp's light: drawn over what is below it.
    void Glow(const MeshPtr& mesh, Vector3 position, float pitch = 0) {
        SceneObject& glow = Put(mesh, position);
        glow.GetTransform().SetEulerAngles({pitch, 0, 0});
        engine::MaterialPtr material = engine::MakeUnlitMaterial();
        material->blend = engine::Blend::Additive;
        glow.GetComponent<engine::MeshRenderer>()->SetMaterial(material);
    }

    /// The pieces of a rock, each on an object of its own, as the rock's parts are; the first `gone` are hidden.
    void PutRock(Vector3 position, int seed, int gone = 0) {
        Put(props::OreRockBase(seed), position);
        const std::vector<props::RockPart> parts = props::OreRockParts(6, seed);
        for (std::size_t i = 0; i < parts.size(); ++i) {
            Put(parts[i].mesh, position + parts[i].position).SetActive(static_cast<int>(i) >= gone);
        }
    }

    /// Somebody with a pickaxe who faces the rock at the origin from where a worker stands.
    CharacterRig Miner(const Look& look, Vector3 rock = {}) {
        SceneObject& miner = SceneObject::Create("Miner");
        miner.GetTransform().SetPosition(rock + props::kOreRockWorkerPoint);
        miner.GetTransform().SetEulerAngles({0, 180, 0});
        const CharacterRig rig = AddCharacter(miner, look);
        static const MeshPtr pickaxe = PickaxeMesh();
        rig.rightHand->GetObject().AddChild("Pickaxe").AddComponent<engine::MeshRenderer>().mesh = pickaxe;
        return rig;
    }
};

/// The hits that a swing sends, and where the pick's head was at each.
class HitLog : public engine::Component {
public:
    engine::Ref<engine::Transform> hand;
    std::vector<Vector3> hits;

private:
    bool OnMessage(std::string_view name, const std::string&) override {
        if (name == "OnResourceHit") hits.push_back(hand->TransformPoint({0, 0.5f, 0.2f}));
        return true;
    }
};

TEST(QuestMinePropsTest, EachStaysWithinItsTriangleBudget) {
    for (const support::BudgetedMesh& prop : Props()) EXPECT_LE(prop.make()->TriangleCount(), prop.budget) << prop.name;
}

// A piece that is empty, inside out or far from its origin would leave its close-up bare. A wire of lamps and a ring
// on the ground cover little of theirs even when they are there.
TEST_F(QuestMineArtTest, EveryPieceFillsItsCloseUp) {
    for (const support::BudgetedMesh& prop : Props()) EXPECT_GT(Shoot(prop.name, prop.make()), 0.01f) << prop.name;
}

TEST(OreRockTest, PiecesGoFromTheTopDownEachAboutItsOwnMiddle) {
    // Sunk a little into the ground, as a rock is.
    const engine::Bounds rock{{-props::kOreRockSize.x / 2, -0.05f, -props::kOreRockSize.z / 2},
                              {props::kOreRockSize.x / 2, props::kOreRockSize.y, props::kOreRockSize.z / 2}};
    for (const int count : {1, 4, 6, 8}) {
        const std::vector<props::RockPart> parts = props::OreRockParts(count, 5);
        ASSERT_EQ(static_cast<int>(parts.size()), count);
        int triangles = 0;
        for (std::size_t i = 0; i < parts.size(); ++i) {
            const props::RockPart& part = parts[i];
            triangles += part.mesh->TriangleCount();
            // A piece shrinks about its origin as it falls off, which must be inside it.
            EXPECT_LT(engine::Length(part.mesh->bounds.Center()), 0.15f) << count << ": " << i;
            EXPECT_TRUE(rock.Contains(part.mesh->bounds.min + part.position)) << count << ": " << i;
            EXPECT_TRUE(rock.Contains(part.mesh->bounds.max + part.position)) << count << ": " << i;
            if (i > 0) {
                EXPECT_LE(part.position.y, parts[i - 1].position.y) << count << ": " << i;
            }
        }
        EXPECT_LE(triangles, 60 * count) << count;
    }
}

// Hits happen only through the swing's event, so it must come once a loop however fast the swing and however long
// the frame, with the pick on the rock.
TEST_F(QuestMineArtTest, TheMiningSwingHitsTheRockOncePerLoopAtAnySpeed) {
    PutRock({}, 1);
    const float loop = CharacterClip("MineRock")->Length();
    // The rock's front, with a little room for the pick to bite.
    const engine::Bounds rock{{-props::kOreRockSize.x / 2, 0.3f, -props::kOreRockSize.z / 2},
                              {props::kOreRockSize.x / 2, props::kOreRockSize.y, props::kOreRockSize.z / 2 + 0.05f}};
    struct Case {
        float speed;
        float frame;
    };
    for (const Case c :
         {Case{0.2f, 1 / 60.0f}, {1, 1 / 60.0f}, {10, 1 / 60.0f}, {1, 0.25f}, {10, 0.25f}, {0.2f, 0.5f}}) {
        const CharacterRig miner = Miner(InmateLook(2));
        HitLog& log = miner.animator->GetObject().AddComponent<HitLog>();
        log.hand = miner.rightHand;
        miner.animator->SetFloat("MineSpeed", c.speed);
        miner.animator->SetBool("IsAttacking", true);
        const int frames = static_cast<int>(std::ceil(4 * loop / c.speed / c.frame));
        for (int frame = 0; frame < frames; ++frame) miner.animator->Advance(c.frame);

        const float passes = static_cast<float>(frames) * c.frame * c.speed / loop;
        const int expected = static_cast<int>(std::floor(passes - kSwingHitTime / loop)) + 1;
        EXPECT_EQ(miner.animator->StateName(), "MineRock");
        EXPECT_EQ(static_cast<int>(log.hits.size()), expected) << c.speed << " x " << c.frame;
        const std::vector<Vector3> hits = log.hits;
        engine::Destroy(miner.animator->GetObject());
        // On a long or fast frame the pose has gone on past the blow by the time its event is heard.
        if (c.frame * c.speed > 1 / 30.0f) continue;
        for (const Vector3& hit : hits) EXPECT_TRUE(rock.Contains(hit)) << hit.x << " " << hit.y << " " << hit.z;
    }
}

// A rock lights the dynamite in its slot by the item's "dynamite" toggle.
TEST_F(QuestMineArtTest, ADynamiteSparksWhileItsToggleIsOn) {
    SceneObject& stick = currencies::ItemTemplate(currencies::kDynamite).Instantiate();
    auto& item = *stick.GetComponent<game::ResourceItem>();
    const auto sparks = [&] {
        int count = 0;
        for (const auto& system : stick.GetComponentsInChildren<engine::ParticleSystem>())
            count += system->ParticleCount();
        return count;
    };
    RunFor(0.5f);
    EXPECT_EQ(sparks(), 0);
    item.SetToggle(currencies::kDynamite, true);
    RunFor(0.5f);
    EXPECT_GT(sparks(), 5);
    Frame(stick.GetComponent<engine::MeshRenderer>()->WorldBounds(), 40);
    Keep("LitDynamite");
    item.SetToggle(currencies::kDynamite, false);
    RunFor(2);
    EXPECT_EQ(sparks(), 0) << "the last smoke has cleared";
}

/// The cave as the game's camera sees it on a phone, at its busiest.
class BusyCaveTest : public QuestMineArtTest {
protected:
    BusyCaveTest() : QuestMineArtTest(540, 960) {
        using namespace props;
        constexpr float kBack = -7;
        Put(CaveWall(13, 3.2f, 1), {0, 0, kBack});
        Put(CaveWall(12, 2.6f, 2), {6.6f, 0, -1}, -90);
        Put(CaveWall(12, 2.6f, 3), {-6.6f, 0, -1}, 90);
        for (const float x : {-4.5f, 0.0f, 4.5f}) Put(PitProp(2.2f, 2.6f), {x, 0, kBack + 0.6f});
        for (const float x : {-3.0f, 3.0f}) {
            Put(MineLampPost(), {x, 0, -3.5f});
            Glow(LightPool(2.6f, engine::Color::Hex(0x6A4A1C)), {x + kMineLampLight.x, 0.03f, -3.5f});
            Glow(LightPool(0.5f, engine::Color::Hex(0xD0A050)), Vector3(x, 0, -3.5f) + kMineLampLight, -40);
        }
        Put(LampString(9, 0.5f), {0, 2.9f, kBack + 1});
        for (const Vector3& bulb : LampStringBulbs(9, 0.5f)) {
            Glow(LightPool(0.35f, engine::Color::Hex(0xD0A050)), bulb + Vector3(0, 2.9f, kBack + 1), -40);
        }
        PutRock({-3.5f, 0, -4.8f}, 1);
        PutRock({0, 0, -4.8f}, 2, 3);
        PutRock({3.5f, 0, -4.8f}, 3);
        Put(DynamiteSlotMark(), {3.5f, 0, -4.8f});
        for (int i = 0; i < 4; ++i) Put(Pebbles(i), {-4.5f + 3 * static_cast<float>(i), 0, -1.8f + (i % 2)});
        for (const Vector3& ore : {Vector3(-0.6f, 0, -3.3f), Vector3(0.5f, 0, -3.1f), Vector3(0.1f, 0, -2.6f)}) {
            Put(OreModel(), ore, ore.x * 90);
        }

        Put(MineRails(9), {0.5f, 0, 2.2f});
        Put(MineCart(), {1.5f, 0, 2.2f});
        for (int i = 0; i < 5; ++i)
            Put(OreModel(), Vector3(1.5f, 0, 2.2f) + kMineCartBed + Vector3(0, 0.2f * i, 0), i * 70.0f);
        Put(CartMoneyPad(), {-1.6f, 0, 3.6f});

        Miner(InmateLook(5), {-3.5f, 0, -4.8f}).animator->SetBool("IsAttacking", true);
        const CharacterRig player = Miner(PlayerLook(), {3.5f, 0, -4.8f});
        player.animator->SetBool("IsAttacking", true);
        const CharacterRig carrier = AddCharacter(SceneObject::Create("Carrier"), PlayerLook());
        carrier.animator->GetTransform().SetPosition({-1, 0, 0.5f});
        carrier.animator->GetTransform().SetEulerAngles({0, 140, 0});
        carrier.animator->SetBool("IsCarrying", true);

        camera.lens.fieldOfView = 40;
        camera.background = palette::kBedrock;
        camera.GetTransform().SetEulerAngles({50, 180, 0});
        camera.GetTransform().SetPosition(Vector3(0, 0.6f, -1.5f) - camera.GetTransform().Forward() * 27.0f);
    }
};

TEST_F(BusyCaveTest, KeepsWithinItsShareOfAFrame) {
    RunFor(1);
    SceneObject& chips = SceneObject::Create("Chips");
    chips.GetTransform().SetPosition({3.5f, 0.9f, -4.1f});
    particles::Debris(chips, palette::kStone).Play();
    RunFor(0.15f);
    Keep("BusyCave");
    EXPECT_LT(DrawnTriangles(), 24000);
}

}  // namespace
}  // namespace content
