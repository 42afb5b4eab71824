/*
 * Checks how character models are put together from weighted groups of parts, and how a loader
 * then adds a themed skin and places the model under a parent. A group picks its parts at random
 * and returns a finished CharacterCustomization, from which the tests read the body and other
 * parts. Unlocking the second prison changes which parts are chosen. The tests adjust shared
 * groups and the random source, so values set here reach whatever is built afterwards.
 */
#include "content/characters/appearances.h"
#include "content/shop/products.h"
#include "engine/animation/animator.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "idle/appearance/appearance_loader.h"
#include "idle/appearance/character_customization.h"
#include "shop/products/iap_product_item.h"
#include "shop/skins/skin_controller.h"
#include "support/people_test.h"

namespace game {
namespace {

using testing::StartsWith;

class AppearanceTest : public support::PeopleTest {
protected:
    static std::string BodyOf(const CharacterCustomization& model) {
        std::string id;
        model.GetBodyType(id);
        return id;
    }
};

TEST_F(AppearanceTest, ADressedModelKeepsOneBodyAndPeopleDiffer) {
    std::set<std::string> bodies;
    for (int i = 0; i < 8; ++i) {
        const auto& model = content::appearances::Inmates().GetCustomCustomization();
        // The models are inspected after a step, once they have had time to settle on the parts
        // they keep.
        Step();
        // Beside its one body, the model keeps the hidden costumes of its themed skin.
        auto skins = model.GetComponentsInChildren<engine::SkinnedMeshRenderer>(engine::Inactive::Include);
        // Inactive children are searched too, so a spare body that was merely hidden would be
        // counted here and fail the test.
        std::erase_if(skins, [](const auto& skin) { return !skin->GetObject().Name().starts_with("body_type"); });
        ASSERT_EQ(skins.size(), 1u);
        EXPECT_TRUE(skins[0]->GetObject().ActiveInHierarchy());
        EXPECT_EQ(skins[0]->GetObject().Name(), BodyOf(model));
        EXPECT_EQ(model.GetComponentsInChildren<engine::SkinnedMeshRenderer>().size(), 1u) << "only the body shows";
        bodies.insert(BodyOf(model));
    }
    // Eight models must show at least three different bodies, which a group that ignored its
    // random choice could not do.
    EXPECT_GT(bodies.size(), 2u);
}

TEST_F(AppearanceTest, ARatioIsAChanceInElevenButTenIsAlways) {
    AppearanceAttributeGroup& group = content::appearances::Visitors();
    const struct {
        int ratio;
        double roll;
        // The roll is scaled to a whole number from 0 to 10, and the part is worn if that lies
        // below the ratio. With a ratio of 5, 4.5 / 11 draws 4 and wears it, but 5.2 / 11 draws 5
        // and does not. A roll of 0.999 draws 10, which is not below 10, so a ratio of 10 has to
        // skip the draw.
        bool worn;
    } cases[] = {{0, 0, false}, {10, 0.999, true}, {5, 4.5 / 11, true}, {5, 5.2 / 11, false}};
    for (const auto& each : cases) {
        group.ratioGroups.back().ratio = each.ratio;
        engine::Random::SetSource([&] { return each.roll; });
        const auto& model = group.GetCustomCustomization();
        Step();
        EXPECT_EQ(model.pairs.back().model != nullptr, each.worn) << each.ratio << ", " << each.roll;
    }
    // An empty source ends the fixed rolls; without this, later random choices would still read
    // the cases of this test.
    engine::Random::SetSource({});
}

TEST_F(AppearanceTest, TheSecondPrisonChoosesThePartsButNotTheAnimator) {
    AppearanceAttributeGroup& group = content::appearances::Inmates();
    group.overrideAnimator = true;
    group.animator = engine::AnimatorController::Create();
    EXPECT_THAT(BodyOf(group.GetCustomCustomization()), StartsWith("body_type_inmate"));

    MarkUnlocked(SceneType::Dig2);
    const auto& model = group.GetCustomCustomization();
    EXPECT_THAT(BodyOf(model), StartsWith("body_type_veteran"));
    // The group's override still decides the animator, although the parts now come from the second
    // prison's choice.
    EXPECT_EQ(model.characterAnimator->animator->Controller(), group.animator);
}

TEST_F(AppearanceTest, TheSkinPropertyChoosesTheThemedSkin) {
    const auto skinOf = [](SquidSkinProperty property, bool hasBody) {
        CustomAppearance& look = engine::Assets::Create<CustomAppearance>("Look");
        const AppearanceAttributeGroup& cook = content::appearances::Fixed("cook", content::CookLook());
        look.characterCustomization = cook.characterCustomization;
        // Without attribute items the look has no body id for the Custom property to pass on.
        if (hasBody) look.attributeItems = cook.ratioGroups[0].attributeItems;
        auto& model = look.GetCustomCustomization();
        auto& skin = model.GetObject().AddComponent<IAPSkinController>();
        skin.skinActivityHandler = model.GetObject().AddComponent<SkinActivityHandler>();
        skin.item = content::products::Get(content::products::kSquidPack);
        model.skinController = skin;
        AppearanceLoader::LoadIAPSkin(model, property);
        return skin.TargetId;
    };
    EXPECT_EQ(skinOf(SquidSkinProperty::None, true), "");
    // Custom takes the id of the model's own body, so it yields an empty id when there is none.
    // Man and Woman name fixed skins and do not look at the body.
    EXPECT_EQ(skinOf(SquidSkinProperty::Custom, true), "body_type_cook_1");
    EXPECT_EQ(skinOf(SquidSkinProperty::Custom, false), "");
    EXPECT_EQ(skinOf(SquidSkinProperty::Man, true), "squid_man");
    EXPECT_EQ(skinOf(SquidSkinProperty::Woman, false), "squid_woman");
}

TEST_F(AppearanceTest, TheLoaderFitsAModelToItsParent) {
    engine::Transform& parent = Point({2, 0, 3}, 90);
    parent.SetLocalScale(engine::Vector3(2));
    const auto& model =
        AppearanceLoader::GetAppearance(content::appearances::Guards(), &parent, SquidSkinProperty::Custom);
    // The parent's turn of 90 degrees points the model's forward along x, and its scale doubles
    // the length: 2 + 2 gives x = 4, with z still 3. This holds only if the model sits at the
    // parent's origin without a turn or scale of its own.
    EXPECT_THAT(model.GetTransform().TransformPoint(engine::kForward), support::IsAt(4, 0, 3));
}

}  // namespace
}  // namespace game
