/*
 * Holds the rules of the slap fights' remote data: which league and opponent the player's points
 * lead to, how the opponents' points grow, how a slap's modifier is drawn, and whether the data
 * can be played at all. Enabled joins the checks of the parts, some of which also need the slap
 * data of the game settings. Several lookups come in pairs, one taking the points and one reading
 * them from the save. The Fields methods bind the data to JSON.
 */
#include "minigames/slap/remote_slap_data.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/data/json.h"
#include "engine/math/math.h"
#include "engine/math/random.h"
#include "foundation/extensions/string_extensions.h"
#include "foundation/remote/remote_limits.h"
#include "foundation/saving/persist_manager.h"
#include "foundation/settings/game_settings.h"
#include "minigames/slap/slap_data.h"
#include "prison/day_cycle/day_helper.h"

namespace game {
namespace {

constexpr int64_t kMaxGrowth = 1000;

std::string Lower(std::string_view text) { return KelvoStudio::StringExtensions::ToLower(text); }

int SavedLeaguePoint() { return PersistManager::Instance()->SlapSaveData().leaguePoint; }

/// Null when the game settings name no slap data, which leaves every league and modifier without art.
const SlapData* Settings() { return GameSettings::Current()->customSettings.slapData.Get(); }

}  // namespace

bool SlapLeagueData::IsValid() const {
    // Without opponents nobody stands in the ring, and without waits the entry rules have nothing to read.
    return matchWinPoint > 0 && requirementDay >= 0 && Settings() && Settings()->IsIdContains(id) &&
           !fighters.empty() && !waitDurations.empty();
}

bool SlapLeagueData::CanEnterLeague() const { return DayHelper::TotalDayCount() >= requirementDay; }

// Opponents level with the player do not push him down: with 30, 20 and 10 points against his 20,
// only the first is ahead and he is second.
int SlapLeagueData::CurrentRank(int leaguePoint) const {
    const auto isAhead = [=](const SlapFighterData& fighter) { return fighter.leaguePoint > leaguePoint; };
    return 1 + static_cast<int>(std::ranges::count_if(fighters, isAhead));
}

// Picks the first opponent in list order who is ahead, not the nearest in points: at 15 points, a
// list of 10, 30, 20 gives the one with 30. When nobody is ahead it returns the one with the most
// points, the earlier on a tie.
const SlapFighterData& SlapLeagueData::GetFighterData(int leaguePoint) const {
    // A league without opponents, such as the empty one that stands for a missing league, has nobody to fight.
    static const SlapFighterData kNobody;
    if (fighters.empty()) return kNobody;
    const SlapFighterData* best = &fighters.front();
    for (const SlapFighterData& fighter : fighters) {
        if (fighter.leaguePoint > leaguePoint) return fighter;
        if (fighter.leaguePoint > best->leaguePoint) best = &fighter;
    }
    return *best;
}

const SlapFighterData& SlapLeagueData::GetFighterData() const { return GetFighterData(SavedLeaguePoint()); }

int SlapLeagueData::GetWaitDuration(int joinCount) const {
    if (waitDurations.empty()) return 0;
    // A count past the end keeps the last wait: with waits of 0, 5 and 10, a count of 7 gives 10,
    // and a negative count gives the first.
    return waitDurations[engine::Clamp(joinCount, 0, static_cast<int>(waitDurations.size()) - 1)];
}

int SlapLeagueData::Growth(int64_t steps) const {
    // Both factors can be large, so the product is taken in 64 bits before the cap.
    const int64_t product = std::clamp<int64_t>(steps, INT32_MIN, INT32_MAX) * increaseLeaguePoint;
    // A negative product becomes 0, so growth never lowers an opponent's points. 300 steps of 5
    // make 1500, which is capped at 1000.
    return static_cast<int>(std::clamp<int64_t>(product, 0, kMaxGrowth));
}

// The growth is added to the stored points, so a second call adds it again: 100 points with a
// growth of 50 become 150, then 200.
void SlapLeagueData::ApplyLeaguePointMultiplier(int multiplier) {
    const int growth = Growth(multiplier);
    for (SlapFighterData& fighter : fighters) fighter.leaguePoint += growth;
}

bool SlapLeagueDataCollection::IsValid() const {
    // The empty list needs its own test, because all_of is true for it. One invalid league fails
    // the whole collection.
    return !collections.empty() && std::ranges::all_of(collections, &SlapLeagueData::IsValid);
}

namespace {

const SlapLeagueData& NoLeague() {
    // Static, because callers receive a reference that must stay valid after the call.
    static const SlapLeagueData kNoLeague;
    return kNoLeague;
}

}  // namespace

const SlapLeagueData& SlapLeagueDataCollection::CurrentLeague(int leaguePoint) const {
    // Without leagues the fights are off; the screens that ask in the frames before they go get an empty league.
    if (collections.empty()) return NoLeague();
    // The first league in list order that is open and not completed wins, so the order of the list
    // is the order of play. If the open ones are all completed, the last of them stays current; if
    // none is open yet, the last league of the list is returned although its day has not come.
    const SlapLeagueData* lastOpen = nullptr;
    for (const SlapLeagueData& league : collections) {
        if (!league.CanEnterLeague()) continue;
        if (!league.IsLeagueCompleted(leaguePoint)) return league;
        lastOpen = &league;
    }
    return lastOpen ? *lastOpen : collections.back();
}

const SlapLeagueData& SlapLeagueDataCollection::CurrentLeague() const { return CurrentLeague(SavedLeaguePoint()); }

// An unknown id gives the empty league, which IsValid rejects, so callers need no null test.
const SlapLeagueData& SlapLeagueDataCollection::GetLeagueData(std::string_view id) const {
    const auto league = std::ranges::find(collections, id, &SlapLeagueData::id);
    return league != collections.end() ? *league : NoLeague();
}

// Ranks the player across the leagues by adding up the opponents ahead of him. A league he cannot
// enter yet counts in full, whatever its points: with 2 ahead in an open league and 5 opponents in
// a closed one, he is 1 + 2 + 5 = 8th.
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

void SlapLeagueDataCollection::GrowLeaguePoints(int steps) {
    for (SlapLeagueData& league : collections) {
        const int growth = league.Growth(steps);
        for (SlapFighterData& fighter : league.fighters) fighter.SetGrowth(growth);
    }
}

int SlapLeagueDataCollection::GetCurrencyCount(bool isProductPurchased) const {
    return isProductPurchased ? currencyCountWithoutProduct : currencyCountWithProduct;
}

bool SlapDamageData::IsPlayable(const SlapDamageModifier& modifier) {
    // The bar's values are lower-cased before they are looked up, and the opponent's draws go the same way.
    return modifier.id == Lower(modifier.id) && Settings() && Settings()->HasPowerPairs(modifier.id);
}

bool SlapDamageData::IsValid() const {
    // Modifiers that cannot be played are left out before a fight, so they are judged as if they were gone already:
    // the answer must not change when the manager drops them, for the screens that ask before it starts.
    bool hurts = true;
    int ratio = 0;
    for (const SlapDamageModifier& modifier : damageModifiers) {
        if (!IsPlayable(modifier)) continue;
        hurts = hurts && modifier.value > 0;
        ratio += modifier.ratio;
    }
    // The flag starts true, so it is the ratio test that fails a list with nothing playable. A
    // playable modifier with a value of 0 or less fails the data whatever the ratios are.
    return hurts && ratio > 0;
}

void SlapDamageData::RemoveUnplayableModifiers() {
    std::erase_if(damageModifiers, [](const SlapDamageModifier& modifier) {
        if (IsPlayable(modifier)) return false;
        // The spelling test is repeated only to pick the reason. Missing slap data gives the
        // second reason too.
        engine::Log::Warning("The slap modifier \"{}\" is left out: {}", modifier.id,
                             modifier.id != Lower(modifier.id) ? "its id must be written in lower case"
                                                               : "the slap data has no slaps for it");
        return true;
    });
}

// Null when nothing is playable. On equal values the earlier modifier is kept.
const SlapDamageModifier* SlapDamageData::WeakestModifier() const {
    const SlapDamageModifier* weakest = nullptr;
    for (const SlapDamageModifier& modifier : damageModifiers) {
        if (IsPlayable(modifier) && (!weakest || modifier.value < weakest->value)) weakest = &modifier;
    }
    return weakest;
}

// The result points into the list, so it must not be kept across RemoveUnplayableModifiers. Null
// means that no modifier has the id.
const SlapDamageModifier* SlapDamageData::GetDamageModifier(std::string_view id) const {
    const auto modifier = std::ranges::find(damageModifiers, id, &SlapDamageModifier::id);
    return modifier != damageModifiers.end() ? &*modifier : nullptr;
}

// Draws by weight: with ratios of 50, 30 and 20, a draw of 65 falls to 15, then to -15, and picks
// the second modifier. Unplayable modifiers count here as well, so they must be removed before a
// draw. An empty list gives an empty id.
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
    return enabled && remoteJoinData.IsValid() && leagueData.IsValid() && damageData.IsValid();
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
    // Static, so that the address given to the field stays valid after this call.
    static const RemoteCheck<int> kHealth([](const int& health) { return OutOfRange(health, -kNoLimit, MaxHealth); });
    f("damage", damage);
    f("health", health, {.converter = &kHealth});
}

void SlapLeagueData::Fields(engine::FieldList& f) {
    static const RemoteCheck<std::vector<SlapFighterData>> kFighters(
        [](const std::vector<SlapFighterData>& fighters) { return TooMany(fighters.size(), MaxFighters); });
    f("id", id);
    f("requirementDay", requirementDay);
    f("matchWinPoint", matchWinPoint);
    f("increaseLeaguePoint", increaseLeaguePoint);
    f("waitDurations", waitDurations);
    f("fighters", fighters, {.converter = &kFighters});
}

void SlapLeagueDataCollection::Fields(engine::FieldList& f) {
    f("addPointMinuteDuration", addPointMinuteDuration);
    f("currencyCountWithProduct", currencyCountWithProduct);
    f("currencyCountWithoutProduct", currencyCountWithoutProduct);
    // The key is singular, unlike the member, and data written with the member's name would not
    // match.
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
    // Binds the base item's fields too, which would otherwise be left out of the JSON.
    BaseRemoteItem::Fields(f);
    f("interstitialShowAfterMatchCount", interstitialShowAfterMatchCount);
    f("remoteJoinData", remoteJoinData, {.key = "join_data"});
    f("leagueData", leagueData);
    f("damageData", damageData);
}

}  // namespace game
