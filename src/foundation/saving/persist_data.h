#pragma once

#include <string>
#include <vector>

#include "digging/level/prison_level_data.h"
#include "engine/data/ordered_map.h"
#include "minigames/daily_training/quest_save_data.h"
#include "minigames/slap/slap_save_data.h"
#include "quests/core/quest_data.h"

namespace engine {
class FieldList;
}

namespace game {

/// The saved player record. Files hold its members by name, so the names must never change.
struct PersistData {
    static constexpr char kDefaultSkinId[] = "andy";

    bool isSoundEnabled = true;
    bool isHapticsEnabled = true;
    bool isMusicEnabled = true;
    bool isOnboardingDone = false;
    bool isDigOnBoardingDone = false;
    bool isFoodOnBoardingDone = false;
    bool isLaundryOnBoardingDone = false;
    bool isLaundryIroningOnBoardingDone = false;
    bool isKeyShowOnboardingDone = false;
    bool isQuestMineOnboardingDone = false;
    bool isQuestGymOnboardingDone = false;
    bool isIntroCutSceneDone = false;
    bool isNight = false;
    bool isGonnaBeNight = false;
    bool isGonnaBeDay = false;
    int dayCount = 1;   // Of the first dig level.
    int dayCountB = 0;  // Of the second.
    int nightTime = 0;  // Seconds left of the night.
    int onboardingIndex = 0;
    int spentKeyAmount = 0;
    int escapeSpentKeyAmount = 0;
    int currentLevel = 1;
    int currentExperience = 0;
    int interstitialAdWatchCount = 0;
    int rewardAdWatchCount = 0;
    float income = 0;
    std::string lastLoadedLevelName;
    std::string currentEquippedToolId;
    /// The player's own tool while a reward lends him another; it is put back at the next start if the loan was never
    /// ended.
    std::string lentToolReturnId;
    std::string currentSkinId = kDefaultSkinId;
    PrisonLevelData prisonLevelData;
    std::vector<int> collectedRoomDiamonds;
    std::vector<int> destroyedBlocks;
    std::vector<int> collectedGoldBlocks;
    std::vector<int> selectedGangMemberIds;
    std::vector<std::string> claimedSkinIds;
    std::vector<std::string> completedOnboardings;
    std::vector<std::string> discoveredGems;
    std::vector<std::string> freeRewards;
    engine::OrderedMap<std::string, QuestData> questData;
    engine::OrderedMap<std::string, int> currencySpawnerData;
    QuestSaveData questSaveData;
    int dailyRewardClaimCount = 0;
    int qualitySetting = 0;
    int sharedCount = 0;
    SlapSaveData slapSaveData;

    void Fields(engine::FieldList& f);
};

}  // namespace game
