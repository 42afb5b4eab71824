/*
 * Tests the route from a skin id, a purchase or an unlocked level to the objects that show on a
 * model. The first fixtures build small scenes by hand, later ones use the player's full model,
 * and the last boots the game from a saved record. Most tests change one input and then compare
 * the names of active objects with the expected look. Several checks follow the change with no
 * frame between, so the look has to switch inside the call that changes it. Where a frame or some
 * seconds are needed first, the test runs them explicitly.
 */
#include "shop/skins/skin_controller.h"

#include "content/art/character/look.h"
#include "content/characters/appearances.h"
#include "content/characters/model.h"
#include "content/characters/skins.h"
#include "content/shop/products.h"
#include "engine/animation/animator.h"
#include "engine/data/enum_names.h"
#include "engine/render/renderer.h"
#include "engine/storage/save_store.h"
#include "engine/tween/tween.h"
#include "foundation/saving/persist_manager.h"
#include "idle/appearance/appearance_attribute_group.h"
#include "idle/appearance/appearance_loader.h"
#include "idle/appearance/character_customization.h"
#include "shop/products/iap_manager.h"
#include "shop/products/iap_product_item.h"
#include "shop/skins/default_skin_handler.h"
#include "shop/skins/skin_effects.h"
#include "support/boot_test.h"
#include "support/game_test.h"

namespace game {
namespace {

using engine::SceneObject;
using support::IsNear;
using testing::ElementsAre;

/// A model with two looks: andy's, and a cowboy's that takes its place.
class SkinControllerTest : public support::GameTest {
protected:
    // The cowboy's toggle lists andy second, as the object that gives way to it. Switching the
    // cowboy off therefore brings andy back, which the test of an unknown id relies on.
    SkinControllerTest() {
        looks.idToggleController.pairs = {{"andy", ObjectToggle({andy}, {})},
                                          {"cowboy", ObjectToggle({cowboy}, {andy})}};
        // The event belongs to the class, not to one controller, so texts from all controllers
        // land in this one list in the order they were raised.
        SkinController::OnSkinDescriptionChanged.Add([this](const std::string& text) { descriptions.push_back(text); });
    }

    SkinController& AddController() {
        // The fields are filled in the callback because the controller loads its skin before Spawn
        // returns: the first test reads the look and the description straight after this call,
        // without a step.
        return Spawn<PlayerSkinController>([this](PlayerSkinController& controller) {
            controller.skinActivityHandler = looks;
            controller.data.abbreviationGroups = {{"andy", "Andy"}, {"cowboy", "The Cowboy"}};
        });
    }

    // Joins the names of the looks that are on. Both on would read "andycowboy" and neither an
    // empty string, so a match with one name also proves that the other is off.
    std::string Shown() const {
        return std::string(andy.ActiveSelf() ? "andy" : "") + (cowboy.ActiveSelf() ? "cowboy" : "");
    }

    SceneObject& andy = SceneObject::Create("Andy");
    SceneObject& cowboy = SceneObject::Create("Cowboy");
    SkinActivityHandler& looks = Spawn<SkinActivityHandler>();
    std::vector<std::string> descriptions;
};

TEST_F(SkinControllerTest, ShowsAndyWhenNothingIsSavedAndFollowsTheWornSkinWhileEnabled) {
    // The wrong look is on at first, so the controller has to switch it off and can't pass by
    // leaving things as they were.
    cowboy.SetActive(true);
    SkinController& first = AddController();
    EXPECT_EQ(Shown(), "andy");
    EXPECT_THAT(descriptions, ElementsAre("Andy"));

    // Adding the second controller loads the saved skin again, hence the second "Andy" in the list
    // below. Had it stayed enabled, the change to the cowboy would have been described twice.
    SkinController& second = AddController();
    second.SetEnabled(false);
    Persist().SetCurrentSkinId("cowboy");
    EXPECT_EQ(Shown(), "cowboy");
    EXPECT_THAT(descriptions, ElementsAre("Andy", "Andy", "The Cowboy")) << "only the enabled controller followed";

    // With both controllers disabled the saved id moves on to andy while the cowboy still shows.
    // Enabling one must then read the saved id afresh, since the change itself went unheard.
    first.SetEnabled(false);
    Persist().SetCurrentSkinId("andy");
    EXPECT_EQ(Shown(), "cowboy") << "no controller listens";
    second.SetEnabled(true);
    EXPECT_EQ(Shown(), "andy") << "enabling loads the worn skin";
}

// No toggle and no abbreviation match this id. The cowboy's toggle goes off, which leaves andy
// showing, and the description falls back to the raw id.
TEST_F(SkinControllerTest, AnUnknownIdSwitchesEveryLookOffAndIsDescribedAsItStands) {
    SkinController& controller = AddController();
    controller.LoadSkin("no_such_skin");
    EXPECT_EQ(Shown(), "andy") << "andy's look is what shows when no other is on";
    EXPECT_FALSE(cowboy.ActiveSelf());
    EXPECT_EQ(descriptions.back(), "no_such_skin");
}

/// Inmates, who take a squid costume once the squid pack is owned.
class ThemedSkinTest : public support::GameTest {
protected:
    // Takes an inmate's model and gives it the themed skin for the property. It may be called
    // before or after Grant: a model dressed earlier changes on the purchase event, one dressed
    // later starts in its costume.
    static CharacterCustomization& Dress(SquidSkinProperty property) {
        CharacterCustomization& model = content::appearances::Inmates().GetCustomCustomization();
        AppearanceLoader::LoadIAPSkin(model, property);
        return model;
    }

    /// The looks of a model that show, by name.
    static std::string Shown(const CharacterCustomization& model) {
        // Inactive children are left out of the search, so what is found is what shows. Names come
        // in the order of the search, which is why a hood precedes its skin in the expected texts.
        // A body's name is cut to the nine letters of "body_type", so that its ending doesn't
        // matter.
        std::string shown;
        for (const auto& body : model.GetComponentsInChildren<engine::Renderer>()) {
            const std::string& name = body->GetObject().Name();
            if (name.starts_with("Skin_") || name.starts_with("SquidHood") || name.starts_with("body_type"))
                shown += (shown.empty() ? "" : " ") + name.substr(0, name.starts_with("body_type") ? 9 : name.size());
        }
        return shown;
    }

    // Earns the pack before raising the event, so that a listener that asks about ownership finds
    // it owned. Both halves count: the event reaches models that already exist, while one made
    // afterwards can only go by the ownership.
    static void Grant() {
        const IAPProductItem& pack = content::products::Get(content::products::kSquidPack);
        pack.Earn();
        IAPManager::OnPurchaseSuccess.Raise(OrbiskSDK::IAPProduct(pack.ProductId(), pack.iapProductType));
    }
};

TEST_F(ThemedSkinTest, APlainLookUntilThePackIsBoughtAndTheCostumeTheMomentItIs) {
    CharacterCustomization& man = Dress(SquidSkinProperty::Man);
    CharacterCustomization& woman = Dress(SquidSkinProperty::Woman);
    CharacterCustomization& customer = Dress(SquidSkinProperty::Custom);
    CharacterCustomization& unthemed = Dress(SquidSkinProperty::None);
    Step();
    for (const auto* model : {&man, &woman, &customer, &unthemed}) EXPECT_EQ(Shown(*model), "body_type");
    // A second call with another property must not replace the first choice. The man still turns
    // into squid_man, not squid_woman, after the grant below.
    AppearanceLoader::LoadIAPSkin(man, SquidSkinProperty::Woman);
    EXPECT_EQ(man.skinController.As<IAPSkinController>()->TargetId, "squid_man") << "chosen once";

    Persist().SetCurrentSkinId("cowboy");
    EXPECT_EQ(Shown(man), "body_type") << "the worn skin is the player's alone";

    // No step follows, so the costumes have to change while the event is being raised.
    Grant();
    EXPECT_EQ(Shown(man), "SquidHood1 Skin_squid_man");
    EXPECT_EQ(Shown(woman), "SquidHood0 Skin_squid_woman");
    // The pattern must match the whole text. Any of the three hoods will do, but the body has to
    // remain and no costume skin may appear beside it.
    EXPECT_THAT(Shown(customer), testing::MatchesRegex("SquidHood[0-2] body_type")) << "his own body, hooded";
    EXPECT_EQ(Shown(unthemed), "body_type");

    // Bought already, a new one is themed from the start.
    EXPECT_EQ(Shown(Dress(SquidSkinProperty::Woman)), "SquidHood0 Skin_squid_woman");
}

TEST_F(ThemedSkinTest, AnUnknownThemedIdKeepsThePlainLook) {
    // The pack is owned first, so a missing purchase can't be the reason for the plain look; only
    // the unknown id can.
    Grant();
    CharacterCustomization& model = Dress(SquidSkinProperty::None);
    model.skinController.As<IAPSkinController>()->Init("no_such_costume");
    Step();
    EXPECT_EQ(Shown(model), "body_type");
}

class DefaultSkinHandlerTest : public support::GameTest {};

// Priority comes from the handler's own list, Dig2, Dig, Laundry, and not from the order of the
// unlocked levels. With Dig and Dig2 unlocked, Dig2 shows although Dig was unlocked first in the
// list. With Dig and Laundry, Dig2 is passed over and Dig shows. With nothing unlocked, no object
// does.
TEST_F(DefaultSkinHandlerTest, ShowsTheObjectOfTheFirstUnlockedLevelInItsList) {
    struct Case {
        std::vector<SceneType> unlocked;
        const char* shown;
    };
    for (const Case& c : {Case{{SceneType::Dig}, "Dig"},
                          {{SceneType::Dig, SceneType::Laundry}, "Dig"},
                          {{SceneType::Dig, SceneType::Dig2}, "Dig2"},
                          {{SceneType::Laundry}, "Laundry"},
                          {{}, ""}}) {
        // Set before the handler is spawned, so that the levels are in place whenever it makes its
        // choice.
        SceneLoader::Instance()->levelUnlocker->unlockedLevels = c.unlocked;
        std::vector<engine::Ref<SceneObject>> items;
        auto& handler = Spawn<DefaultSkinHandler>([&](DefaultSkinHandler& author) {
            for (const SceneType level : {SceneType::Dig2, SceneType::Dig, SceneType::Laundry}) {
                // Each object is named after its level, which lets the result be compared with the
                // level's name.
                SceneObject& item = SceneObject::Create(std::string(engine::EnumName(level)));
                items.emplace_back(item);
                author.containers.push_back({level, item});
            }
        });
        Step();
        std::string shown;
        // Names are joined, so two active objects would give a text such as "DigLaundry" and fail
        // the case.
        for (const auto& item : items) shown += item->ActiveSelf() ? item->Name() : "";
        EXPECT_EQ(shown, c.shown) << testing::PrintToString(c.unlocked);
        // The loop reuses one world. The handler and its three objects are removed, and a frame
        // passes, before the next case creates objects of the same names.
        engine::Destroy(handler.GetObject());
        for (const auto& item : items) engine::Destroy(*item);
        Step();
    }
}

/// Stands in for a prop's effect and notes what it is told.
class NotedEffect : public BaseAnimationEffect {
public:
    // Calls in the order they came. SetAnimated is noted by its argument, "animated" for true and
    // "instant" for false.
    std::vector<std::string> calls;

    void PlayEffect() override { calls.emplace_back("play"); }
    void ResetEffect() override { calls.emplace_back("reset"); }
    void SetAnimated(bool state) override { calls.emplace_back(state ? "animated" : "instant"); }
};

class SkinEffectsTest : public support::GameTest {};

// Order counts here as well as content. The prop is told to play and then to reset, while its
// effect is told to reset and then to play.
TEST_F(SkinEffectsTest, APropRestsInThePlayedStateOfItsEffect) {
    auto& effect = Spawn<NotedEffect>();
    auto& prop = Spawn<CharacterAttachableEffect>([&](CharacterAttachableEffect& author) { author.effect = effect; });
    prop.PlayEffect();
    prop.ResetEffect();
    prop.InstantPlayEffect();
    EffectsContainer list;
    list.AddEffect(prop);
    list.SetActivity(true);
    prop.SetEnabled(false);
    EXPECT_THAT(effect.calls, ElementsAre("reset", "play", "animated", "reset", "instant"));
}

/// The player's own model, in all its looks, showing one.
class PlayerLooksTest : public support::GameTest {
protected:
    // The skins handler is kept from inside the callback, where the skins are added; the other
    // components are fetched from the finished root. SetActiveItem shows the look without saving
    // its id, so tests that need the two to agree save the id first.
    void Build(std::string_view id) {
        SceneObject& root = WorldTest::Build("Player", [&](SceneObject& object) {
            looks = content::skins::AddPlayerSkins(content::AddCharacterModel(object, content::PlayerLook()).rig)
                        .skinActivityHandler;
        });
        player = root;
        effects = root.GetComponent<CharacterSkinEffectHandler>();
        animator = root.GetComponent<engine::Animator>();
        looks->SetActiveItem(id);
        Step();
    }

    /// A part of the model, shown or not.
    engine::Transform& Part(std::string_view name) const {
        // Inactive parts are searched too, or a hidden look could not be asked about. A name that
        // is nowhere in the model throws, so a misspelt one fails the test and doesn't pass for a
        // hidden part. Of several parts with one name, the first found is used.
        for (const auto& part : player->GetComponentsInChildren<engine::Transform>(engine::Inactive::Include)) {
            if (part->GetObject().Name() == name) return *part;
        }
        throw std::invalid_argument("no part named " + std::string(name));
    }
    // Takes the parents into account: a hat that is switched on under a hidden skin counts as not
    // shown.
    bool IsShown(std::string_view name) const { return Part(name).GetObject().ActiveInHierarchy(); }
    engine::Transform& Flower() const { return *effects->target; }
    engine::Transform& Hat() const { return Part("CowboyHat"); }
    engine::Transform& Glasses() const { return Part("DeadshotGlasses"); }

    engine::Ref<SceneObject> player;
    engine::Ref<SkinActivityHandler> looks;
    engine::Ref<CharacterSkinEffectHandler> effects;
    engine::Ref<engine::Animator> animator;
};

TEST_F(PlayerLooksTest, TheWornSkinShowsWithItsPropsAtRestAndNoFlower) {
    Persist().SetCurrentSkinId("cowboy");
    Build("cowboy");
    EXPECT_TRUE(IsShown("Skin_cowboy"));
    EXPECT_TRUE(IsShown("CowboyHat"));
    EXPECT_FALSE(IsShown("Skin"));
    EXPECT_FALSE(IsShown("DeadshotGlasses"));
    EXPECT_EQ(Hat().Parent()->GetObject().Name(), "HatOnHead");

    Persist().SetCurrentSkinId("magician");
    EXPECT_TRUE(IsShown("FlowerHolder"));
    EXPECT_FALSE(effects->flowerItem->item->ActiveSelf()) << "putting the skin on hides the flower";
    EXPECT_FALSE(IsShown("CowboyHat"));
}

TEST_F(PlayerLooksTest, PlayingTheFlowerTwiceRestartsItsSlideFromTheSleeve) {
    Persist().SetCurrentSkinId("magician");
    Build("magician");
    effects->PlayEffect();
    EXPECT_TRUE(effects->flowerItem->item->ActiveSelf());
    // The flower is attached to its end point as soon as it plays, and only its position still has
    // to travel there. The parent alone therefore doesn't tell whether the slide is over.
    EXPECT_EQ(Flower().Parent(), effects->end);
    RunFor(effects->duration / 2);
    effects->PlayEffect();
    EXPECT_THAT(Flower().Position(), IsNear(effects->start->Position(), 1e-3f)) << "back up the sleeve";
    // With a duration of 1, the restart came at 0.5 and this reaches 1.25. The first slide would
    // have ended at 1, while the second is three quarters through, so the flower must still be
    // short of its end.
    RunFor(effects->duration * 0.75f);
    EXPECT_GT(engine::Distance(Flower().Position(), effects->end->Position()), 1e-3f)
        << "the first slide's tween would have ended by now";
    RunFor(effects->duration);
    EXPECT_THAT(Flower().Position(), IsNear(effects->end->Position(), 1e-3f));

    effects->ResetEffect();
    EXPECT_FALSE(effects->flowerItem->item->ActiveSelf());
    EXPECT_EQ(Flower().Parent(), effects->start);
}

TEST_F(PlayerLooksTest, TheShowsWorkThePropsThroughTheirClipEvents) {
    Persist().SetCurrentSkinId("magician");
    Build("magician");
    animator->SetController(content::skins::ShowController());
    animator->SetTrigger("magician");
    RunFor(1);
    EXPECT_TRUE(effects->flowerItem->item->ActiveSelf());
    EXPECT_THAT(Flower().Position(), IsNear(effects->end->Position(), 1e-3f));
    RunFor(2);
    EXPECT_FALSE(effects->flowerItem->item->ActiveSelf()) << "tucked away at the end";

    Persist().SetCurrentSkinId("cowboy");
    animator->SetTrigger("cowboy");
    RunFor(0.8f);
    EXPECT_EQ(Hat().Parent()->GetObject().Name(), "HatInHand");
    RunFor(2.5f);
    EXPECT_EQ(Hat().Parent()->GetObject().Name(), "HatOnHead");
    // Being back under the head's holder is not enough; the hat must also have come to rest
    // exactly on it.
    EXPECT_THAT(Hat().LocalPosition(), IsNear(engine::kZero, 1e-3f));

    Persist().SetCurrentSkinId("boss");
    // Taken before the trigger, because the show moves the glasses.
    const engine::Vector3 onEyes = Glasses().Position();
    animator->SetTrigger("boss");
    RunFor(1);
    EXPECT_EQ(Glasses().Parent()->GetObject().Name(), "GlassesLowered");
    EXPECT_LT(Glasses().Position().y, onEyes.y + 0.2f);
    RunFor(2.5f);
    EXPECT_EQ(Glasses().Parent()->GetObject().Name(), "GlassesOnEyes");
}

// Each skin's id serves as both the trigger and the name of the state. Twelve frames are allowed
// for entering the show and four seconds for it to return to Idle, from where the next trigger is
// sent.
TEST_F(PlayerLooksTest, EveryShowHasItsTriggerAndEndsInIdle) {
    Build("andy");
    animator->SetController(content::skins::ShowController());
    for (const std::string_view id : content::skins::kPlayerSkins) {
        animator->SetTrigger(id);
        Step(12);
        EXPECT_EQ(animator->StateName(), id);
        RunFor(4);
        EXPECT_EQ(animator->StateName(), "Idle") << id;
    }
    // Nothing is checked afterwards: an unknown trigger, and the frame that follows it, only have
    // to pass without an exception.
    animator->SetTrigger("no_such_skin");
    Step();
}

/// The shipped game, started on a record that wears the pirate.
class WornSkinTest : public support::BootTest {
protected:
    // Also answers false when there is no tagged player or no such look under Model/Look, so it
    // can be called whatever the scene holds.
    static bool Wears(std::string_view look) {
        const auto player = SceneObject::FindWithTag("IdlePlayer");
        const auto body = player ? player->GetTransform().Find("Model/Look/" + std::string(look)) : nullptr;
        return body && body->GetObject().ActiveInHierarchy();
    }
};

TEST_F(WornSkinTest, TheSavedSkinIsWornFromTheStartInEveryLevel) {
    // The record has to be written before Boot, so that the game finds it when it starts.
    engine::SaveStore::SaveRawText(R"({"PersistData":{"currentSkinId":"pirate"}})", "Kelvo/PersistData");
    Boot();
    EXPECT_TRUE(Wears("Skin_pirate"));
    EXPECT_FALSE(Wears("Skin"));

    GoTo(SceneType::Laundry);
    ASSERT_TRUE(RunUntil(SceneLoader::IsLevelLoaded));
    RunFor(1);
    EXPECT_TRUE(Wears("Skin_pirate"));
    // The player of the level loaded later must follow a change too, and at once, as no frame runs
    // before the check.
    PersistManager::Instance()->SetCurrentSkinId("king");
    EXPECT_TRUE(Wears("Skin_king"));
    EXPECT_FALSE(Wears("Skin_pirate"));
}

}  // namespace
}  // namespace game
