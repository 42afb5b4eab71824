/*
 * Holds the player record in one public PersistData member and puts typed getters and setters
 * around it. The setters defined here either go through Store, which assigns the field and then
 * calls SaveData, or, in the section that leaves saving to the caller, just assign. List and
 * record getters return references into that member, so a change made through them needs a later
 * save to reach the file. Readiness is kept in static members, which lets other code register with
 * OnInitialized before an instance exists.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/data/ordered_map.h"
#include "foundation/contracts/logger.h"
#include "foundation/core/singleton.h"
#include "foundation/saving/action_throttle_handler.h"
#include "foundation/saving/persist_data.h"
#include "foundation/saving/save_data.h"
#include "presentation/panels/setting_option_type.h"

namespace game {

/// Owns the player record. Setters save it, at most twice a second. Lists and records are handed out by reference:
/// whoever changes one in place must save afterwards.
class PersistManager : public KelvoStudio::Singleton<PersistManager>, public ISaveData, public ILogger {
public:
    /// Tells when the record has been loaded. A listener that comes later is called at once and not kept.
    struct InitializedEvent {
        // Moves the arguments, in whatever form engine::Event::Add takes them, into one of two
        // events: the kept one while loading is pending, or a local one when the record is ready.
        // Callers therefore need not know whether they came before or after the load.
        template <class... Listener>
        void Add(Listener... listener) const {
            // Stays empty when the listener goes to onInitialized, so the Raise below then calls
            // nobody. Otherwise it holds just this listener and is destroyed when Add returns.
            engine::Event<> once;
            (_initialized ? once : onInitialized).Add(std::move(listener)...);
            once.Raise();
        }

        // Works on the kept list alone. A listener that was added after the load was never put
        // there, so it has no entry to take out.
        template <class Owner, class Method>
        void Remove(Owner* owner, Method method) const {
            onInitialized.Remove(owner, method);
        }
    };

    static constexpr InitializedEvent OnInitialized{};
    inline static engine::Event<float, QuestData> OnQuestPersistDataUpdated;
    inline static engine::Event<SettingOptionType> OnGameSettingChanged;
    inline static engine::Event<> OnLevelDataReset;

    // Public, so code can write a field directly, but such a write skips Store and does not ask
    // for a save by itself.
    PersistData data;

    // Options.
    bool SoundsEnabled() const { return data.isSoundEnabled; }
    void SetSoundsEnabled(bool value);
    bool MusicEnabled() const { return data.isMusicEnabled; }
    void SetMusicEnabled(bool value);
    bool HapticsEnabled() const { return data.isHapticsEnabled; }
    void SetHapticsEnabled(bool value);
    int QualitySetting() const { return data.qualitySetting; }
    void SetQualitySetting(int value);

    // Tutorials.
    bool IsOnboardingDone() const { return data.isOnboardingDone; }
    void SetIsOnboardingDone(bool value) { Store(data.isOnboardingDone, value); }
    /// From the third day on, the dig tutorial counts as done in any case.
    bool IsDigOnBoardingDone() const { return DayCountA() + DayCountB() > 2 || data.isDigOnBoardingDone; }
    // Once the two day counters add up to more than 2, the getter ignores this flag: with
    // DayCountA at 2 and DayCountB at 1 the sum is 3, and storing false here still reads back as
    // true.
    void SetIsDigOnBoardingDone(bool value) { Store(data.isDigOnBoardingDone, value); }
    bool IsLaundryOnBoardingDone() const { return data.isLaundryOnBoardingDone; }
    void SetIsLaundryOnBoardingDone(bool value) { Store(data.isLaundryOnBoardingDone, value); }
    bool IsLaundryIroningOnBoardingDone() const { return data.isLaundryIroningOnBoardingDone; }
    void SetIsLaundryIroningOnBoardingDone(bool value) { Store(data.isLaundryIroningOnBoardingDone, value); }
    bool IsFoodOnBoardingDone() const { return data.isFoodOnBoardingDone; }
    void SetIsFoodOnBoardingDone(bool value) { Store(data.isFoodOnBoardingDone, value); }
    bool IsKeyShowOnboardingDone() const { return data.isKeyShowOnboardingDone; }
    void SetIsKeyShowOnboardingDone(bool value) { Store(data.isKeyShowOnboardingDone, value); }
    bool IsQuestMineOnboardingDone() const { return data.isQuestMineOnboardingDone; }
    void SetIsQuestMineOnboardingDone(bool value) { Store(data.isQuestMineOnboardingDone, value); }
    bool IsQuestGymOnboardingDone() const { return data.isQuestGymOnboardingDone; }
    void SetIsQuestGymOnboardingDone(bool value) { Store(data.isQuestGymOnboardingDone, value); }
    bool IsIntroCutSceneDone() const { return data.isIntroCutSceneDone; }
    void SetIsIntroCutSceneDone(bool value) { Store(data.isIntroCutSceneDone, value); }
    int OnboardingIndex() const { return data.onboardingIndex; }
    void SetOnboardingIndex(int value) { Store(data.onboardingIndex, value); }
    std::vector<std::string>& CompletedOnboardings() { return data.completedOnboardings; }
    // Passing back the list that the getter returned is valid: it assigns the vector to itself and
    // then saves, which makes it a short way to save after an edit in place.
    void SetCompletedOnboardings(const std::vector<std::string>& value) { Store(data.completedOnboardings, value); }
    bool IsAllOnBoardingsDone() const;

    // Day and night.
    bool IsNight() const { return data.isNight; }
    // Each of the night flags is stored on its own: setting this one leaves IsGonnaBeNight and
    // IsGonnaBeDay as they were, so the caller changes them in step.
    void SetIsNight(bool value) { Store(data.isNight, value); }
    bool IsGonnaBeNight() const { return data.isGonnaBeNight; }
    void SetIsGonnaBeNight(bool value) { Store(data.isGonnaBeNight, value); }
    bool IsGonnaBeDay() const { return data.isGonnaBeDay; }
    void SetIsGonnaBeDay(bool value) { Store(data.isGonnaBeDay, value); }
    int NightTime() const { return data.nightTime; }
    void SetNightTime(int value) { Store(data.nightTime, value); }
    /// The day counter of the dig level being played.
    int DayCount() const;
    void SetDayCount(int value);
    int DayCountA() const { return data.dayCount; }
    void SetDayCountA(int value) { Store(data.dayCount, value); }
    int DayCountB() const { return data.dayCountB; }
    void SetDayCountB(int value) { Store(data.dayCountB, value); }

    // The player.
    int CurrentLevel() const { return data.currentLevel; }
    void SetCurrentLevel(int value) { Store(data.currentLevel, value); }
    int CurrentExperience() const { return data.currentExperience; }
    void SetCurrentExperience(int value) { Store(data.currentExperience, value); }
    int SpentKeyAmount() const { return data.spentKeyAmount; }
    // Replaces the total and does not add to it: to count 2 more on top of 5, the caller passes 7.
    // The ad watch counts below work the same way.
    void SetSpentKeyAmount(int value) { Store(data.spentKeyAmount, value); }
    int EscapeSpentKeyAmount() const { return data.escapeSpentKeyAmount; }
    void SetEscapeSpentKeyAmount(int value) { Store(data.escapeSpentKeyAmount, value); }
    /// The multiplier on earnings, held to 1..100 when read.
    float Income() const { return engine::Clamp(data.income, 1.0f, 100.0f); }
    // Stores the value as given; the limits apply only in Income(). After SetIncome(250) the
    // record holds 250 while Income() gives 100, and after SetIncome(0) it gives 1.
    void SetIncome(float value) { Store(data.income, value); }
    const std::string& CurrentEquippedToolId() const { return data.currentEquippedToolId; }
    void SetCurrentEquippedToolId(const std::string& value);
    const std::string& LentToolReturnId() const { return data.lentToolReturnId; }
    void SetLentToolReturnId(const std::string& value) { Store(data.lentToolReturnId, value); }
    std::string CurrentSkinId() const;
    void SetCurrentSkinId(const std::string& value);
    std::vector<std::string>& ClaimedSkinIds() { return data.claimedSkinIds; }
    void SetClaimedSkinIds(const std::vector<std::string>& value) { Store(data.claimedSkinIds, value); }
    std::vector<int>& SelectedGangMemberId() { return data.selectedGangMemberIds; }
    void SetSelectedGangMemberId(const std::vector<int>& value) { Store(data.selectedGangMemberIds, value); }
    const std::string& LastLoadedLevelName() const { return data.lastLoadedLevelName; }
    void SetLastLoadedLevelName(const std::string& value) { Store(data.lastLoadedLevelName, value); }

    // The dig.
    game::PrisonLevelData& PrisonLevelData() { return data.prisonLevelData; }
    // The type is written with its namespace because inside the class the plain name means the
    // getter above. QuestSaveData and SlapSaveData below need the same.
    void SetPrisonLevelData(const game::PrisonLevelData& value) { Store(data.prisonLevelData, value); }
    std::vector<std::string>& DiscoveredGems() { return data.discoveredGems; }
    void SetDiscoveredGems(const std::vector<std::string>& value) { Store(data.discoveredGems, value); }
    void CollectDiamond(int roomId);
    bool IsBlockGoldCollected(int blockId) const;
    void TryAddCollectedGolds(int blockId);
    void TryAddDestroyedBlockId(int blockId);
    void TryRemoveDestroyedBlockId(int blockId);

    // These leave saving to the caller.
    std::vector<int>& CollectedRoomDiamonds() { return data.collectedRoomDiamonds; }
    // A bare assignment without Store: changing all three lists then costs one SaveData call at
    // the end instead of three, but without that call the change stays in memory.
    void SetCollectedRoomDiamonds(const std::vector<int>& value) { data.collectedRoomDiamonds = value; }
    std::vector<int>& DestroyedBlocks() { return data.destroyedBlocks; }
    void SetDestroyedBlocks(const std::vector<int>& value) { data.destroyedBlocks = value; }
    std::vector<int>& CollectedGoldBlocks() { return data.collectedGoldBlocks; }
    void SetCollectedGoldBlocks(const std::vector<int>& value) { data.collectedGoldBlocks = value; }
    /// Tells whether the gem was new.
    bool AddDiscoveredGem(const std::string& id);

    // Quests and money piles.
    engine::OrderedMap<std::string, QuestData>& Questdata() { return data.questData; }
    /// The key must be new.
    void AddQuestData(const std::string& key, const QuestData& questData);
    void UpdateQuestData(const std::string& key, const QuestData& questData);
    void ClearQuestData();
    engine::OrderedMap<std::string, int>& CurrencySpawnerData() { return data.currencySpawnerData; }
    // Sets the amount rather than adding to it: 5 followed by 3 leaves 3.
    void UpdateCurrencySpawner(const std::string& id, int amount) { Store(data.currencySpawnerData[id], amount); }

    // Events, rewards and ads.
    game::QuestSaveData& QuestSaveData() { return data.questSaveData; }
    void SetQuestSaveData(const game::QuestSaveData& value) { Store(data.questSaveData, value); }
    game::SlapSaveData& SlapSaveData() { return data.slapSaveData; }
    void SetSlapSaveData(const game::SlapSaveData& value) { Store(data.slapSaveData, value); }
    int DailyRewardClaimCount() const { return data.dailyRewardClaimCount; }
    void SetDailyRewardClaimCount(int value) { Store(data.dailyRewardClaimCount, value); }
    int SharedCount() const { return data.sharedCount; }
    void SetSharedCount(int value) { Store(data.sharedCount, value); }
    std::vector<std::string>& FreeRewards() { return data.freeRewards; }
    void SetFreeRewards(const std::vector<std::string>& value) { Store(data.freeRewards, value); }
    int InterstitialAdWatchCount() const { return data.interstitialAdWatchCount; }
    void SetInterstitialAdWatchCount(int value) { Store(data.interstitialAdWatchCount, value); }
    int RewardAdWatchCount() const { return data.rewardAdWatchCount; }
    void SetRewardAdWatchCount(int value) { Store(data.rewardAdWatchCount, value); }

    std::string DataKey() const override { return "PersistData"; }
    std::string FilePath() const;
    void SaveData() override;
    void LoadData() override;
    /// Saves past the throttle.
    void SaveToFile();
    /// Saves count times over; nothing in the game calls it.
    void SaveDataMultipleTimes(int count);
    /// Makes several changes with one save at the end.
    void SaveMultipleData(const std::function<void()>& action);

    /// Starts the dig afresh and keeps the rest.
    void ResetLevelData();
    // Assigns a default-built record over the current one, so options, tutorials and ad counts go
    // too, not just the dig. The object itself stays in place: references to its lists remain
    // valid but now see the default contents, while references to old vector elements do not
    // survive.
    void ResetData() { Store(data, PersistData()); }

    std::string LogString() const override;

private:
    static constexpr char Save[] = "Save";

    void RegisterInstance() override;
    void OnFrame() override;
    void OnPause(bool isPaused) override;
    void OnQuit() override;

    // Assigns first, since SaveData must find the new value in the record. There is no comparison
    // with the old value, so storing an equal one asks for a save too. T is deduced from both
    // arguments, so their types must match exactly: an int for a float member does not compile.
    template <class T>
    void Store(T& member, const T& value) {
        member = value;
        SaveData();
    }
    void StoreOption(bool& member, bool value, SettingOptionType option);

    inline static bool _initialized = false;
    inline static engine::Event<> onInitialized;

    ActionThrottleHandler _actionThrottleHandler{1};
    bool _saveDisabled = false;
};

}  // namespace game
