/*
 * Checks when the HUD's shop and feature buttons show, what their clicks raise and where a level
 * puts them. The shipped shop buttons are driven by flags, taps and earned products. Feature
 * buttons are assembled here from a local and a remote condition listener, and their remote record
 * is set first, because a button whose feature is off is already gone when building ends. After
 * that a test holds flags, lets the buttons update through a frame, the state event or the
 * container, and reads whether the face is active.
 */
#include "content/screens/buttons.h"
#include "content/screens/hud.h"
#include "digging/level/level_data_helper.h"
#include "foundation/scenes/scene_loader.h"
#include "foundation/states/remote_game_state_listener.h"
#include "shop/buttons/button_activity_data_loader.h"
#include "shop/buttons/iap_button_offset_handler.h"
#include "shop/buttons/shop_buttons.h"
#include "shop/products/iap_product_item.h"
#include "support/shop_test.h"

namespace game {
namespace {

namespace kit = content::kit;
namespace products = content::products;
using content::flags::Held;

class HudButtonsTest : public support::ShopTest {
protected:
    /// The shipped shop buttons, in a column of their own.
    void AddShopButtons() {
        Show([](kit::Node canvas) {
            const auto column = kit::Column(canvas, "Features").At(kit::align::kTopRight).Size(80, 540);
            content::shop_screens::AddShopButtons({canvas, column, canvas, canvas});
            return &column.Object();
        });
    }

    // A name that is not found counts as out, just like an object hidden by itself or by a parent.
    // A mistyped name would therefore pass as out, so each name used here is also expected to be
    // in view at some point.
    static bool IsOut(std::string_view name) {
        const auto cell = engine::SceneObject::Find(name);
        return !cell || !cell->ActiveInHierarchy();
    }

    /// A feature button with a local and a remote listener, whose conditions are these flags.
    template <class T>
    engine::Ref<T> AddFeatureButton(const std::string& id, std::string_view local, std::string_view remote) {
        // Filled inside the callback and returned afterwards. It tests false when the button was
        // removed while being built, which is how callers see that a feature is off.
        engine::Ref<T> made;
        Show([&](kit::Node canvas) {
            const auto look = content::buttons::Feature<T>(canvas, id, id, "gift", "Gift");
            auto& refs = look.template Add<BaseButtonRefs>();
            // The face is the object that gets switched on and off. Tests read its own active
            // state, not that of the button that carries the components.
            refs.reference = look.button.Object();
            refs.gameStateListener = content::flags::AddListener(look.Object(), {Held(local)});
            auto& remoteListener = look.template Add<RemoteGameStateListener>();
            // One entry under AllStatesActive: the remote listener holds only while the named flag
            // is true.
            RemoteStateData data;
            data.data = {{GameStateActivityType::AllStatesActive, {{std::string(remote), true}}}};
            remoteListener.LoadRemoteData(data);
            refs.gameStateListenerRemote = remoteListener;
            look->refs = refs;
            look.template Add<BaseButtonContainer>().iapShopButtons = {*look};
            made = *look;
            return &look.Object();
        });
        return made;
    }

    /// Every flag change brings the buttons up to date.
    static void Refresh() { GameStateManager::OnStateChanged.Raise(); }
};

TEST_F(HudButtonsTest, TheShopButtonsShowWhenTheirConditionsHoldAndOnlyRaiseTheirClicks) {
    AddShopButtons();
    EXPECT_TRUE(IsOut("ShopButton"));
    HoldFlag("level_ready");
    Step();
    EXPECT_FALSE(IsOut("ShopButton"));
    EXPECT_TRUE(IsOut("SkinButton")) << "not before the first day is over";
    EXPECT_TRUE(IsOut("NoAdsButton"));

    HoldFlag("dig_tutorial_done");
    Step(2);
    EXPECT_FALSE(IsOut("SkinButton"));
    EXPECT_FALSE(IsOut("NoAdsButton"));

    int shops = 0, skins = 0, noAds = 0;
    ShopOpenerButton::OnShopOpenClick.Add([&] { ++shops; });
    SkinChangeButton::OnSkinChangeClick.Add([&] { ++skins; });
    NoAdsShopButton::NoAdsClick.Add([&] { ++noAds; });
    // The result is dropped here so that the check after the taps sees only sounds the taps made.
    TakeSounds();
    for (const char* face : {"ShopButtonFace", "SkinButtonFace", "NoAdsButtonFace"}) Tap(Named(face));
    EXPECT_EQ(shops, 1);
    EXPECT_EQ(skins, 1);
    EXPECT_EQ(noAds, 1);
    EXPECT_THAT(TakeSounds(), testing::Contains("button"));
}

class NoAdsOwnedTest : public HudButtonsTest, public testing::WithParamInterface<const char*> {};

// The premium pack takes the ads away as well.
TEST_P(NoAdsOwnedTest, TheNoAdsButtonGoesOnceAdsAreOff) {
    HoldFlag("level_ready");
    HoldFlag("dig_tutorial_done");
    AddShopButtons();
    // Seen in view first, so that its going away can be put down to the product earned next. The
    // shop button checked at the end shows that only this one leaves.
    EXPECT_FALSE(IsOut("NoAdsButton"));
    products::Get(GetParam()).Earn();
    Step(2);
    EXPECT_TRUE(IsOut("NoAdsButton"));
    EXPECT_FALSE(IsOut("ShopButton"));
}

// The product id becomes the end of the test's name, so ids must be unique and made of characters
// GoogleTest accepts in names.
INSTANTIATE_TEST_SUITE_P(Products, NoAdsOwnedTest, testing::Values(products::kNoAds, products::kPremiumPack),
                         [](const auto& info) { return std::string(info.param); });

TEST_F(HudButtonsTest, AFeatureButtonGoesWithItsRecordAndShowsOnlyWhileBothItsListenersHold) {
    // The button's own entry is enabled. It is the separate daily reward record, with enabled set
    // to false, that removes the button.
    SetRemote(R"({"button_data_collection": {"buttons": {"daily": {"android_enabled": true},
        "share": {"android_enabled": true}}}, "daily_reward_data": {"enabled": false}})");
    int dailyShows = 0;
    const engine::ListenerId dailyListener = DailyRewardButton::OnShow.Add([&] { ++dailyShows; });
    EXPECT_FALSE(AddFeatureButton<DailyRewardButton>("daily", "night", "night"));
    EXPECT_FALSE(engine::SceneObject::Find("dailyFace")) << "its face goes with it";
    EXPECT_EQ(dailyShows, 0);

    // Sharing needs a store link to be on; the record here has one.
    SetRemote(R"({"native_share_data": {"enabled": true, "shared_link_text": "Come dig ",
        "currency_pairs": [{"currency": "gold", "amount": 5}]}})");
    Settings().storeLinks.android = "tarnwick.example";
    int shareShows = 0;
    const engine::ListenerId shareListener = NativeShareButton::OnShow.Add([&] { ++shareShows; });
    // Neither condition holds yet, but the show event has been raised once by the time this
    // returns. It follows from the feature being on, not from the face being visible.
    const auto share = AddFeatureButton<NativeShareButton>("share", "night", "in_mine");
    ASSERT_TRUE(share);
    EXPECT_EQ(shareShows, 1);
    // Later tests raise these too, after the counts are gone.
    DailyRewardButton::OnShow.Remove(dailyListener);
    NativeShareButton::OnShow.Remove(shareListener);

    // Holds the local condition alone. The face must stay hidden until in_mine satisfies the
    // remote listener too.
    HoldFlag("night");
    Refresh();
    EXPECT_FALSE(share->refs->reference->ActiveSelf()) << "the remote conditions do not hold";
    HoldFlag("in_mine");
    Refresh();
    EXPECT_TRUE(share->refs->reference->ActiveSelf());
}

TEST_F(HudButtonsTest, TheContainerUpdatesTheButtonsThatAreLeft) {
    SetRemote(R"({"button_data_collection": {"buttons": {"a": {"android_enabled": true},
        "b": {"android_enabled": true}}}})");
    const auto first = AddFeatureButton<SkinChangeButton>("a", "night", "night");
    const auto second = AddFeatureButton<SkinChangeButton>("b", "night", "night");
    auto& container = Spawn<BaseButtonContainer>([&](BaseButtonContainer& made) {
        made.iapShopButtons = {first, second};
    });
    engine::Ref<engine::SceneObject> face = second->refs->reference;
    // The container still lists this button. UpdateStates has to pass over the dead entry and go
    // on to the second one.
    engine::Destroy(first->GetObject());
    Step();

    HoldFlag("night");
    container.UpdateStates();
    EXPECT_TRUE(face->ActiveSelf());
}

// Stands in for a feature's loader: it offers the condition that night is held, and each round
// sets whether the feature counts as on.
struct NightLoader : ButtonActivityDataLoader {
    bool isEnabled = true;
    std::optional<RemoteStateData> ActivityData() const override {
        RemoteStateData data;
        data.data = {{GameStateActivityType::AllStatesActive, {{"night", true}}}};
        return data;
    }
    bool IsEnabled() const override { return isEnabled; }
};

TEST_F(HudButtonsTest, ALoaderGivesTheRemoteListenerItsConditionsOnlyWhileTheFeatureIsOn) {
    SetRemote(R"({"button_data_collection": {"buttons": {"on": {"android_enabled": true},
        "off": {"android_enabled": true}}}})");
    // Held for both rounds, so a remote listener that reports inactive can only be one that was
    // never given its conditions.
    HoldFlag("night");
    for (const bool isEnabled : {true, false}) {
        SCOPED_TRACE(isEnabled);
        const std::string id = isEnabled ? "on" : "off";
        engine::Ref<SkinChangeButton> button;
        engine::Ref<RemoteGameStateListener> remote;
        Show([&](kit::Node canvas) {
            const auto look = content::buttons::Feature<SkinChangeButton>(canvas, id, id, "gift", "Gift");
            auto& refs = look.Add<BaseButtonRefs>();
            refs.reference = look.button.Object();
            // With an empty list of conditions the local listener holds from the start, which
            // leaves the loader as the only difference between the rounds.
            refs.gameStateListener = content::flags::AddListener(look.Object(), {});
            refs.gameStateListenerRemote = remote = look.Add<RemoteGameStateListener>();
            look->refs = refs;
            auto& loader = look.Add<NightLoader>();
            loader.isEnabled = isEnabled;
            loader.listener = remote;
            loader.button = *look;
            button = *look;
            return &look.Object();
        });
        EXPECT_EQ(remote->IsStateActive(), isEnabled);
        EXPECT_TRUE(button->refs->reference->ActiveSelf()) << "the local conditions hold, and the loader asked";
    }
}

TEST_F(HudButtonsTest, TheShopButtonsMoveToWhereEachLevelWantsThem) {
    auto& first = engine::Assets::Create<IdleLevelData>("FirstPrison");
    first.iapButtonsLocalPosition = {0, -40, 0};
    auto& pair = engine::Assets::Create<LevelDataPair>("Levels");
    pair.levelDataDictionary = {{SceneType::Dig, first}};
    Spawn<LevelDataHelper>([&](LevelDataHelper& helper) { helper.levelDataPair = pair; });
    auto& handler = Spawn<IAPButtonOffsetHandler>(
        [](IAPButtonOffsetHandler& made) { made.target = made.GetObject().AddChild("Buttons").GetTransform(); });

    // Raised by hand instead of loading a level. The handler finds the data paired with Dig and
    // moves its target to that level's position, (0, -40, 0).
    SceneLoader::OnSceneStart.Raise(SceneType::Dig);
    EXPECT_THAT(handler.target->LocalPosition(), support::IsAt(0, -40, 0));
}

}  // namespace
}  // namespace game
