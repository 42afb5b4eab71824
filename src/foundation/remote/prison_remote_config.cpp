/*
 * Binds each remote key to its section of PrisonRemoteConfig and keeps one bad section from
 * spoiling the rest. Fields gives each key that it lists itself a SectionConverter that fits how
 * the value arrives: as embedded JSON text, as a plain value, or as a number with a range. The
 * converter reads into the section in place. On a JSON error it logs the message and returns
 * normally, so that reading can go on with the next key.
 */
#include "foundation/remote/prison_remote_config.h"

#include "engine/core/log.h"
#include "engine/data/json.h"
#include "foundation/remote/remote_limits.h"

namespace game {
namespace {

/// A bad section keeps its default and spoils no other.
class SectionConverter : public engine::JsonConverter {
public:
    /// Records, lists and maps arrive as the text of a JSON document; switches and numbers as plain values. A whole
    /// number section may have a check, which a value it finds fault with fails as a value of the wrong type does.
    explicit SectionConverter(bool isDocument, RemoteCheck<int>::Problem problem = nullptr)
        : _isDocument(isDocument), _problem(problem) {}

    void Read(const engine::JsonReader& in, engine::JsonSlot section) const override {
        try {
            // Only a string is unpacked: a document section that is sent as plain JSON is read as
            // it is, and a string in a plain section stays a string.
            const bool isEmbedded = _isDocument && in.Kind() == engine::JsonKind::String;
            const engine::JsonReader content = isEmbedded ? in.ParseEmbedded() : in;
            // Catches a plain null and an embedded text of null alike, before the section is
            // touched.
            if (content.IsNull()) content.Fail("the section is null");
            // Without a check nothing here restores the section, so this relies on Replace leaving
            // it alone when it fails.
            if (!_problem) return section.Replace(content);
            // The check sees the number only once it is in place, so the old one is kept for
            // putting back. A night_duration of 0 replaces the default 120, is found to be below
            // 1, and 120 is back before the error is logged.
            const int kept = *section.As<int>();
            section.Replace(content);
            if (const std::string problem = _problem(*section.As<int>()); !problem.empty()) {
                *section.As<int>() = kept;
                content.Fail(problem);
            }
        } catch (const engine::JsonError& error) {
            // Only JSON errors end here; any other exception leaves Read.
            engine::Log::Error("A remote section keeps its default: {}", error.what());
        }
    }

private:
    bool _isDocument;
    // Null for a section without a check. It judges an int, so only an int field may have one.
    RemoteCheck<int>::Problem _problem;
};

}  // namespace

void PrisonRemoteConfig::Fields(engine::FieldList& f) {
    // The options hold the addresses of these locals, so `f` must be done with the converters
    // before Fields returns.
    const SectionConverter document(true);
    const SectionConverter plain(false);
    const engine::FieldOptions section{.converter = &document, .readsNull = true};
    const engine::FieldOptions scalar{.converter = &plain, .readsNull = true};
    const SectionConverter night(false, [](const int& seconds) { return OutOfRange(seconds, 1, MaxNightDuration); });

    // The SDK's own switches go into the same list first, without the converters made here.
    RemoteConfigData::Fields(f);
    f("is_session_recording_active", isSessionRecordingActive, scalar);
    f("session_recording_conditions", sessionRecordingConditions, section);
    f("interstitial_data", interstitialData, section);
    f("banner_data", bannerData, section);
    // Key and member names differ in places, as here; the key is what the remote side has to
    // spell.
    f("iap_product_data", iapProducts, section);
    f("upgrade_data", remoteUpgradeData, section);
    f("game_state_data", gameStateData, section);
    f("rewarded_data", rewardedData, section);
    f("money_bag_data", moneyBagData, section);
    f("dyson_data", dysonData, section);
    f("gold_laundry_machine_data", goldLaundryMachineData, section);
    f("resource_item_value_data", resourceItemValueData, section);
    f("delayed_panel_data", delayedPanelData, section);
    f("block_data", blockDataCollection, section);
    f("zone_duration_data", customZoneDurationData, section);
    f("button_data_collection", buttonDataCollection, section);
    f("text_data_collection", textDataCollection, section);
    f("quest_skip_data", questSkipData, section);
    f("premium_pack_offer", premiumPackOfferData, section);
    f("currency_bundle_offer", currencyBundleOfferData, section);
    f("machine_pack_offer", machinePackOfferData, section);
    f("machine_packv2_offer", machinePackv2OfferData, section);
    f("intro_data", introData, section);
    f("room_data_collection", roomDataCollection, section);
    f("night_duration", nightDuration, {.converter = &night, .readsNull = true});
    f("power_up_data_collection", powerUpDataCollection, section);
    f("daily_quest_data_dig2", dailyQuestList2, section);
    f("app_rating_data", appRatingData, section);
    f("app_version_data", appVersionData, section);
    f("product_giveaway_data", productGiveawayData, section);
    f("daily_quest_collection", dailyQuestCollection, section);
    f("daily_quest_economy_data", dailyQuestEconomyData, section);
    f("daily_reward_data", dailyRewardData, section);
    f("native_share_data", nativeShareData, section);
    f("resource_container_settings", resourceContainerSettings, section);
    f("resource_hit_settings", resourceHitSettings, section);
    f("infirmary_level_data", infirmaryLevelData, section);
    f("gym_level_data", gymLevelData, section);
    f("onboarding_collection", remoteOnboardingCollection, section);
    f("miner_mole_settings", minerMoleRemoteSettings, section);
    f("fight_collection_data", fightCollectionData, section);
    f("room_dice_data", roomDiceData, section);
    f("currency_block_data", currencyBlockData, section);
    f("rat_spawn_data", ratSpawnData, section);
    f("game_quality_data", gameQualityData, section);
    f("gemstone_collection", gemstoneCollection, section);
    f("ui_design_data", uiDesignData, section);
    f("slap_data", remoteSlapData, section);
    f("remove_dig1_entry_reward_blocks", removeDig1EntryRewardBlocks, scalar);
}

}  // namespace game
