#include "minigames/slap/remote_slap_data.h"

#include <algorithm>

#include "engine/data/json.h"
#include "engine/math/math.h"
#include "engine/math/random.h"
#include "foundation/saving/persist_manager.h"
#include "foundation/settings/game_settings.h"
#include "minigames/slap/slap_data.h"
#include "prison/day_cycle/day_helper.h"

namespace game {
namespace {

constexpr int64_t kMaxGrowth = 1000;

int SavedLeaguePoint() { return PersistManager::Instance()->SlapSaveData().leaguePoint; }

}  // namespace

bool SlapLeagueData::IsValid() const {
    return matchWinPoint > 0 && requirementDay >= 0 &&
           GameSettings::Current()->customSettings.slapData->IsIdContains(id);
}

bool SlapLeagueData::CanEnterLeague() const { return DayHelper::TotalDayCount() >= requirementDay; }

int SlapLeagueData::CurrentRank(int leaguePoint) const {
    const auto isAhead = [=](const SlapFighterData& fighter) { return fighter.leaguePoint > leaguePoint; };
    return 1 + static_cast<int>(std::ranges::count_if(fighters, isAhead));
}

const SlapFighterData& SlapLeagueData::GetFighterData(int leaguePoint) const {
    const SlapFighterData* best = &fighters.at(0);
    for (const SlapFighterData& fighter : fighters) {
        if (fighter.leaguePoint > leaguePoint) return fighter;
        if (fighter.leaguePoint > best->leaguePoint) best = &fighter;
    }
    return *best;
}

const SlapFighterData& SlapLeagueData::GetFighterData() const { return GetFighterData(SavedLeaguePoint()); }

int SlapLeagueData::GetWaitDuration(int joinCount) const {
    if (waitDurations.empty()) return 0;
    return waitDurations[engine::Clamp(joinCount, 0, static_cast<int>(waitDurations.size()) - 1)];
}

void SlapLeagueData::ApplyLeaguePointMultiplier(int multiplier) {
    const int64_t growth = std::clamp<int64_t>(int64_t{multiplier} * increaseLeaguePoint, 0, kMaxGrowth);
    for (SlapFighterData& fighter : fighters) fighter.leaguePoint += static_cast<int>(growth);
}

bool SlapLeagueDataCollection::IsValid() const {
    return !collections.empty() && std::ranges::all_of(collections, &SlapLeagueData::IsValid);
}

const SlapLeagueData& SlapLeagueDataCollection::CurrentLeague(int leaguePoint) const {
    const SlapLeagueData* lastOpen = nullptr;
    for (const SlapLeagueData& league : collections) {
        if (!league.CanEnterLeague()) continue;
        if (!league.IsLeagueCompleted(leaguePoint)) return league;
        lastOpen = &league;
    }
    return lastOpen ? *lastOpen : collections.at(collections.size() - 1);
}

const SlapLeagueData& SlapLeagueDataCollection::CurrentLeague() const { return CurrentLeague(SavedLeaguePoint()); }

const SlapLeagueData& SlapLeagueDataCollection::GetLeagueData(std::string_view id) const {
    static const SlapLeagueData kNoLeague;
    const auto league = std::ranges::find(collections, id, &SlapLeagueData::id);
    return league != collections.end() ? *league : kNoLeague;
}

int SlapLeagueDataCollection::GetCurrentRank(int leaguePoint) const {
    int rank = 1;
    for (const SlapLeagueData& league : collections) {
        rank +=
            league.CanEnterLeague() ? league.CurrentRank(leaguePoint) - 1 : static_cast<int>(league.fighters.size());
    }
    return rank;
}

void SlapLeagueDataCollection::ApplyLeaguePointMultiplier(int multiplier) {
    for (SlapLeagueData& league : collections) league.ApplyLeaguePointMultiplier(multiplier);
}

int SlapLeagueDataCollection::GetCurrencyCount(bool isProductPurchased) const {
    return isProductPurchased ? currencyCountWithoutProduct : currencyCountWithProduct;
}

bool SlapDamageData::IsValid() const {
    const auto hurts = [](const SlapDamageModifier& modifier) { return modifier.value > 0; };
    return std::ranges::all_of(damageModifiers, hurts) && TotalRatio() > 0;
}

const SlapDamageModifier* SlapDamageData::GetDamageModifier(std::string_view id) const {
    const auto modifier = std::ranges::find(damageModifiers, id, &SlapDamageModifier::id);
    return modifier != damageModifiers.end() ? &*modifier : nullptr;
}

std::string SlapDamageData::GetModifierType() const {
    int draw = engine::Random::Range(0, TotalRatio());
    for (const SlapDamageModifier& modifier : damageModifiers) {
        draw -= modifier.ratio;
        if (draw < 0) return modifier.id;
    }
    return {};
}

int SlapDamageData::TotalRatio() const {
    int total = 0;
    for (const SlapDamageModifier& modifier : damageModifiers) total += modifier.ratio;
    return total;
}

bool RemoteSlapData::Enabled() const {
    if (!enabled || !remoteJoinData.IsValid() || !leagueData.IsValid() || !damageData.IsValid()) return false;
    // A league without fighters would leave the player in the ring with nobody to slap.
    return std::ranges::none_of(leagueData.collections, [](const auto& league) { return league.fighters.empty(); });
}

void SlapRemoteJoinData::Fields(engine::FieldList& f) {
    f("resetMinute", resetMinute);
    f("adWatchCount", adWatchCount);
    f("iapEnergyDuration", iapEnergyDuration);
    f("currencyCost", currencyCost);
    f("buttonShowStates", buttonShowStates, {.key = "button_show_state"});
}

void SlapFighterData::Fields(engine::FieldList& f) {
    f("name", name);
    f("leaguePoint", leaguePoint);
    f("damage", damage);
    f("health", health);
}

void SlapLeagueData::Fields(engine::FieldList& f) {
    f("id", id);
    f("requirementDay", requirementDay);
    f("matchWinPoint", matchWinPoint);
    f("increaseLeaguePoint", increaseLeaguePoint);
    f("waitDurations", waitDurations);
    f("fighters", fighters);
}

void SlapLeagueDataCollection::Fields(engine::FieldList& f) {
    f("addPointMinuteDuration", addPointMinuteDuration);
    f("currencyCountWithProduct", currencyCountWithProduct);
    f("currencyCountWithoutProduct", currencyCountWithoutProduct);
    f("collections", collections, {.key = "collection"});
}

void SlapDamageModifier::Fields(engine::FieldList& f) {
    f("id", id);
    f("value", value);
    f("ratio", ratio);
    f("shakeIntensity", shakeIntensity);
    f("shakeDuration", shakeDuration);
    f("hapticDuration", hapticDuration);
    f("hapticAmplitude", hapticAmplitude);
    f("hapticFrequency", hapticFrequency);
}

void SlapDamageData::Fields(engine::FieldList& f) {
    f("timerDuration", timerDuration);
    f("damageModifiers", damageModifiers);
}

void RemoteSlapData::Fields(engine::FieldList& f) {
    BaseRemoteItem::Fields(f);
    f("interstitialShowAfterMatchCount", interstitialShowAfterMatchCount);
    f("remoteJoinData", remoteJoinData, {.key = "join_data"});
    f("leagueData", leagueData);
    f("damageData", damageData);
}

}  // namespace game
