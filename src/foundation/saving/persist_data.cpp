/*
 * Lists the members of the saved player record under the names they have in the file. A member
 * without a line here takes no part in saving, so a new one needs an entry as well as its
 * declaration.
 */
#include "foundation/saving/persist_data.h"

#include "engine/data/json.h"

namespace game {

void PersistData::Fields(engine::FieldList& f) {
    f("isSoundEnabled", isSoundEnabled);
    f("isHapticsEnabled", isHapticsEnabled);
    f("isMusicEnabled", isMusicEnabled);
    // The names mix "Onboarding" and "OnBoarding"; evening out the spelling would part these flags
    // from their values in existing files.
    f("isOnboardingDone", isOnboardingDone);
    f("isDigOnBoardingDone", isDigOnBoardingDone);
    f("isFoodOnBoardingDone", isFoodOnBoardingDone);
    f("isLaundryOnBoardingDone", isLaundryOnBoardingDone);
    f("isLaundryIroningOnBoardingDone", isLaundryIroningOnBoardingDone);
    f("isKeyShowOnboardingDone", isKeyShowOnboardingDone);
    f("isQuestMineOnboardingDone", isQuestMineOnboardingDone);
    f("isQuestGymOnboardingDone", isQuestGymOnboardingDone);
    f("isIntroCutSceneDone", isIntroCutSceneDone);
    f("isNight", isNight);
    f("isGonnaBeNight", isGonnaBeNight);
    f("isGonnaBeDay", isGonnaBeDay);
    // PersistManager reads and writes one of these two counts, depending on whether the second dig
    // level is unlocked.
    f("dayCount", dayCount);
    f("dayCountB", dayCountB);
    f("nightTime", nightTime);
    f("onboardingIndex", onboardingIndex);
    f("spentKeyAmount", spentKeyAmount);
    f("escapeSpentKeyAmount", escapeSpentKeyAmount);
    f("currentLevel", currentLevel);
    f("currentExperience", currentExperience);
    f("interstitialAdWatchCount", interstitialAdWatchCount);
    f("rewardAdWatchCount", rewardAdWatchCount);
    f("income", income);
    f("lastLoadedLevelName", lastLoadedLevelName);
    f("currentEquippedToolId", currentEquippedToolId);
    f("lentToolReturnId", lentToolReturnId);
    // May be empty, which PersistManager::CurrentSkinId reads as "andy".
    f("currentSkinId", currentSkinId);
    f("prisonLevelData", prisonLevelData);
    f("collectedRoomDiamonds", collectedRoomDiamonds);
    // PersistManager adds an id only when it is absent, so this list serves as a set.
    f("destroyedBlocks", destroyedBlocks);
    f("collectedGoldBlocks", collectedGoldBlocks);
    f("selectedGangMemberIds", selectedGangMemberIds);
    f("claimedSkinIds", claimedSkinIds);
    f("completedOnboardings", completedOnboardings);
    f("discoveredGems", discoveredGems);
    f("freeRewards", freeRewards);
    // ResetLevelData clears these entries, which are held by quest key; questSaveData below is a
    // separate record that it leaves alone.
    f("questData", questData);
    f("currencySpawnerData", currencySpawnerData);
    f("questSaveData", questSaveData);
    f("dailyRewardClaimCount", dailyRewardClaimCount);
    f("qualitySetting", qualitySetting);
    f("sharedCount", sharedCount);
    f("slapSaveData", slapSaveData);
}

}  // namespace game
