/*
 * Declares the object that holds the remotely tuned values, each at its default until a remote one
 * replaces it. Fields ties the members to their keys, and a section that cannot be read stays as
 * it was. CustomRemoteDataManager reaches the room and infirmary sections through
 * RemoteManager::Config(). The base is the SDK's RemoteConfigData, not the arcade-idle framework's
 * class of the same name, which keeps its values elsewhere.
 */
#pragma once

#include <string>
#include <vector>

#include "digging/blocks/block_remote_data.h"
#include "digging/blocks/rat_spawn_data.h"
#include "digging/gems/gemstone_data.h"
#include "digging/mining/power_up_data.h"
#include "digging/pets/miner_mole_data.h"
#include "engine/data/ordered_map.h"
#include "firstplay/intro/intro_data.h"
#include "firstplay/prompts/app_rating_data.h"
#include "firstplay/prompts/app_version_data.h"
#include "firstplay/tutorials/remote_onboarding_data.h"
#include "foundation/states/remote_state_data.h"
#include "idle/economy/resource_item_value_data.h"
#include "idle/upgrades/remote_upgrade_data.h"
#include "idle/zones/custom_zone_duration_data.h"
#include "minigames/daily_bank/daily_reward_data.h"
#include "minigames/daily_training/daily_quest_data.h"
#include "minigames/dice/room_dice_data.h"
#include "minigames/fighter_collection/fight_collection_data.h"
#include "minigames/slap/remote_slap_data.h"
#include "presentation/buttons/remote_button_data.h"
#include "presentation/panels/delayed_panel_data.h"
#include "presentation/panels/remote_text_data.h"
#include "presentation/scene/game_quality_data.h"
#include "prison/rooms/prison_room_data.h"
#include "quests/core/daily_quests_data.h"
#include "quests/core/quest_skip_data.h"
#include "quests/gym/gym_level_data.h"
#include "quests/infirmary/infirmary_level_data.h"
#include "quests/quest_mine/quest_mine_data.h"
#include "services_sdk/modules/remote_config_data.h"
#include "shop/ads/ads_data.h"
#include "shop/products/iap_product_data.h"
#include "shop/products/product_giveaway_data.h"
#include "shop/products/product_offer_data.h"
#include "shop/rewards/rewarded_data.h"
#include "shop/share/native_share_data.h"

namespace engine {
// A forward declaration is enough, since Fields takes the list by reference.
class FieldList;
}

namespace game {

/// Everything that is tuned remotely, one section for each feature, on top of the SDK's own switches.
class PrisonRemoteConfig : public OrbiskSDK::RemoteConfigData {
public:
    // A missing or unreadable remote value leaves this on.
    bool isSessionRecordingActive = true;
    engine::OrderedMap<std::string, int> sessionRecordingConditions;
    InterstitialData interstitialData;
    BannerData bannerData;
    IAPProductData iapProducts;
    RemoteUpgradeData remoteUpgradeData;
    engine::OrderedMap<std::string, RemoteStateData> gameStateData;
    RewardedData rewardedData;
    MoneyBagData moneyBagData;
    DysonData dysonData;
    GoldLaundryMachineData goldLaundryMachineData;
    ResourceItemValueData resourceItemValueData;
    DelayedPanelData delayedPanelData;
    BlockRemoteDataCollection blockDataCollection;
    CustomZoneDurationData customZoneDurationData;
    RemoteButtonDataCollection buttonDataCollection;
    TextDataCollection textDataCollection;
    QuestSkipData questSkipData;
    PremiumPackOfferData premiumPackOfferData;
    CurrencyBundleOfferData currencyBundleOfferData;
    MachinePackOfferData machinePackOfferData;
    // Has the type of the offer above but a key of its own, so the two are tuned apart.
    MachinePackOfferData machinePackv2OfferData;
    IntroData introData;
    // CustomRemoteDataManager uses this list only if it is valid for the game's 6 rooms, and its
    // authored list otherwise. Reading the section does not check that.
    RoomDataCollection roomDataCollection;
    /// Seconds a night lasts at most, an hour: a longer one would outlast any player's visit.
    static constexpr int MaxNightDuration = 3600;

    // A remote 0 or 4000 is refused and leaves the 120 in place, while 300 is taken.
    int nightDuration = 120;  // Seconds, 1 at the least.
    PowerUpDataCollection powerUpDataCollection;
    // Filled from the key daily_quest_data_dig2; dailyQuestCollection has a separate key.
    std::vector<DailyQuests> dailyQuestList2;
    AppRatingData appRatingData;
    AppVersionData appVersionData;
    ProductGiveawayData productGiveawayData;
    DailyQuestCollection dailyQuestCollection;
    DailyQuestEconomyData dailyQuestEconomyData;
    DailyRewardData dailyRewardData;
    NativeShareData nativeShareData;
    ResourceContainerSettings resourceContainerSettings;
    ResourceHitSettings resourceHitSettings;
    // Reading has no check of its own for the contents; CustomRemoteDataManager calls Validate on
    // them at start.
    InfirmaryLevelData infirmaryLevelData;
    GymLevelData gymLevelData;
    RemoteOnboardingCollection remoteOnboardingCollection;
    MinerMoleRemoteSettings minerMoleRemoteSettings;
    FightCollectionData fightCollectionData;
    RoomDiceData roomDiceData;
    CurrencyBlockData currencyBlockData;
    RatSpawnData ratSpawnData;
    GameQualityData gameQualityData;
    GemstoneCollection gemstoneCollection;
    UIDesignData uiDesignData;
    RemoteSlapData remoteSlapData;
    // Read as a plain value, not as an embedded document.
    bool removeDig1EntryRewardBlocks = false;

    // A new member needs a line in here, or it keeps its default whatever is sent. The base's
    // fields are listed only because this method calls the base's Fields itself.
    void Fields(engine::FieldList& f);
};

}  // namespace game
