#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "foundation/remote/remote_item_data.h"
#include "foundation/states/remote_state_data.h"
#include "shop/products/currency_pair_data.h"

namespace engine {
class FieldList;
}

namespace game {

/// The rules for getting into a fight.
struct SlapRemoteJoinData {
    int resetMinute = 0;        // Minutes after which the period's count of fights starts again.
    int adWatchCount = 0;       // Rewarded ads for one entry.
    int iapEnergyDuration = 0;  // Minutes of free entry that the energy product gives.
    CurrencyPair currencyCost;
    RemoteStateData buttonShowStates;

    bool IsValid() const { return adWatchCount > 0; }
    void Fields(engine::FieldList& f);
};

struct SlapFighterData {
    /// Health a rival has at most: a match against more would go on without end, the more so if the rival does no
    /// damage.
    static constexpr int MaxHealth = 10000;

    std::string name;
    int leaguePoint = 0;  // Grows with real time, in memory only.
    int damage = 0;
    int health = 0;

    SlapFighterData() = default;
    SlapFighterData(std::string name, int leaguePoint) : name(std::move(name)), leaguePoint(leaguePoint) {}
    SlapFighterData(std::string name, int leaguePoint, int damage, int health)
        : name(std::move(name)), leaguePoint(leaguePoint), damage(damage), health(health) {}

    /// Replaces the growth added to the configured points before by this one.
    void SetGrowth(int growth) {
        leaguePoint += growth - _growth;
        _growth = growth;
    }

    void Fields(engine::FieldList& f);

private:
    int _growth = 0;  // Never saved: the configured points are those read.
};

struct SlapLeagueData {
    /// Opponents of one league at most: the league board makes a row for each.
    static constexpr std::size_t MaxFighters = 100;

    std::string id;
    int requirementDay = 0;
    int matchWinPoint = 0;
    int increaseLeaguePoint = 0;     // What each opponent gains in one step of growth.
    std::vector<int> waitDurations;  // Minutes until the next free entry, by the period's count of fights.
    std::vector<SlapFighterData> fighters;

    /// It needs points for a win, a day of zero or more, art, opponents and waits.
    bool IsValid() const;
    bool CanEnterLeague() const;
    bool IsLeagueCompleted(int leaguePoint) const { return CurrentRank(leaguePoint) == 1; }
    /// Equal points rank below the player.
    int CurrentRank(int leaguePoint) const;
    /// The next opponent: the first one ahead of the player, or else the best; a blank fighter when there is none.
    const SlapFighterData& GetFighterData(int leaguePoint) const;
    const SlapFighterData& GetFighterData() const;
    int GetWaitDuration(int joinCount) const;
    /// Gives every opponent the points of so many steps of growth.
    void ApplyLeaguePointMultiplier(int multiplier);
    /// What so many steps give one opponent: 0 to 1000.
    int Growth(int64_t steps) const;
    void Fields(engine::FieldList& f);
};

/// The leagues in tournament order.
struct SlapLeagueDataCollection {
    int addPointMinuteDuration = 0;  // Minutes in one step of growth; 0 or less for none.
    int currencyCountWithProduct = 0;
    int currencyCountWithoutProduct = 0;
    std::vector<SlapLeagueData> collections;

    bool IsValid() const;
    /// The first open league that is not completed, else the last open one, else the last of all; an empty league when
    /// there are none.
    const SlapLeagueData& CurrentLeague(int leaguePoint) const;
    const SlapLeagueData& CurrentLeague() const;
    /// An empty league when none has this id.
    const SlapLeagueData& GetLeagueData(std::string_view id) const;
    /// The overall rank. Everyone in a league that is not yet open counts as ahead.
    int GetCurrentRank(int leaguePoint) const;
    void ApplyLeaguePointMultiplier(int multiplier);
    /// Brings every opponent to his configured points plus the growth of so many steps, however often it is called:
    /// only the difference to the growth added before is added.
    void GrowLeaguePoints(int steps);
    /// The currency of the prize, which comes with a tool unless the player has that already.
    int GetCurrencyCount(bool isProductPurchased) const;
    void Fields(engine::FieldList& f);
};

/// One strength of slap.
struct SlapDamageModifier {
    std::string id;
    float value = 0;  // Multiplies the damage.
    int ratio = 0;    // Its weight in an opponent's choice.
    float shakeIntensity = 0;
    float shakeDuration = 0;
    float hapticDuration = 0;
    float hapticAmplitude = 0;
    float hapticFrequency = 0;

    void Fields(engine::FieldList& f);
};

struct SlapDamageData {
    float timerDuration = 0;  // Seconds of one sweep of the power bar.
    std::vector<SlapDamageModifier> damageModifiers;

    /// Every modifier hurts and some can be drawn. Only playable modifiers count.
    bool IsValid() const;
    /// A modifier can be played when its id is written in lower case and the fight's art has slaps for it.
    static bool IsPlayable(const SlapDamageModifier& modifier);
    /// Drops, and logs, the modifiers that cannot be played.
    void RemoveUnplayableModifiers();
    /// The modifier with the smallest value among the playable ones, or null.
    const SlapDamageModifier* WeakestModifier() const;
    /// Null when no modifier has this id.
    const SlapDamageModifier* GetDamageModifier(std::string_view id) const;
    /// Draws an opponent's modifier by weight.
    std::string GetModifierType() const;
    void Fields(engine::FieldList& f);

private:
    int TotalRatio() const;
};

/// The slap tournament. It is off unless all of it is valid.
struct RemoteSlapData : BaseRemoteItem {
    int interstitialShowAfterMatchCount = 0;
    SlapRemoteJoinData remoteJoinData;
    SlapLeagueDataCollection leagueData;
    SlapDamageData damageData;

    bool Enabled() const override;
    void Fields(engine::FieldList& f);
};

}  // namespace game
