/*
 * Fixes the spelling of the words, letters and separators that event names are made of, and
 * declares the builders that join them into ids. A built id can serve as one part of the five-part
 * names that AnalyticsManager joins and checks with the separators and the count defined here.
 * Changing a value renames the events sent with it, and an id saved under the old spelling no
 * longer matches.
 */
#pragma once

#include <string>

/// The shared words of analytics events, and the builders of their ids.
namespace game::EventId {

inline constexpr char Wall[] = "wall";
inline constexpr char Stage[] = "stage";
inline constexpr char Day[] = "day";
inline constexpr char Night[] = "night";
// The underscore inside such a word counts as a separator: left unshortened in a service name, it
// raises the count from 4 to 5 and the name is refused.
inline constexpr char HardWall[] = "hard_wall";
inline constexpr char TutorialAll[] = "tutorial_all";
inline constexpr char Busted[] = "busted";
inline constexpr char PowerUp[] = "powerup";
inline constexpr char Story[] = "story";
inline constexpr char TrainingButton[] = "training_button";
inline constexpr char SlapEnergy[] = "slap_energy";
inline constexpr char Fight[] = "fight";
inline constexpr char Prize[] = "prize";
inline constexpr char Tutorial[] = "tutorial";
inline constexpr char Unlock[] = "unlock";
inline constexpr char Gem[] = "gem";
inline constexpr char PickaxeUpgrade[] = "pickaxe_upgrade";
inline constexpr char Quest[] = "quest";
inline constexpr char Popup[] = "popup";
inline constexpr char Button[] = "button";
inline constexpr char Offer[] = "offer";
inline constexpr char World[] = "3d";
inline constexpr char DailyTraining[] = "daily_training";
inline constexpr char Training[] = "training";
inline constexpr char TrainingOffer[] = "training_offer";
inline constexpr char Bank[] = "bank";
inline constexpr char BankButton[] = "bank_button";
inline constexpr char Invite[] = "invite";
inline constexpr char InviteButton[] = "invite_button";
inline constexpr char Collection[] = "collection";
inline constexpr char Slap[] = "slap";
inline constexpr char Clothes[] = "clothes";
inline constexpr char Food[] = "food";
inline constexpr char Iron[] = "iron";
inline constexpr char Cleaning[] = "cleaning";
inline constexpr char StealMoney[] = "steal_money";
inline constexpr char Mine[] = "mine";
inline constexpr char Infirmary[] = "infirmary";
inline constexpr char Gym[] = "gym";
inline constexpr char Money[] = "money";
inline constexpr char Reward[] = "reward";
inline constexpr char Power[] = "power";
inline constexpr char Free[] = "free";
inline constexpr char Time[] = "time";
inline constexpr char Other[] = "other";
inline constexpr char IAP[] = "iap";
inline constexpr char Capsule[] = "capsule";
inline constexpr char Complete[] = "complete";
inline constexpr char Skip[] = "skip";
inline constexpr char Start[] = "start";
inline constexpr char Show[] = "show";
inline constexpr char Click[] = "click";
inline constexpr char Upgrade[] = "upgrade";
inline constexpr char Buy[] = "buy";
inline constexpr char Fail[] = "fail";
inline constexpr char RewardBlockSeen[] = "reward_block_seen";

// A char, so it has to be joined to a string: 'd' + std::to_string(3) is "d3", while 'd' + 3 would
// be a number.
inline constexpr char DayShort = 'd';
// Lower-casing turns this into the same letter as DayShort in a design name.
inline constexpr char DayShortService = 'D';
inline constexpr char SeparatorBase = '_';
// Keeps two numbers apart: without it, 2 and 15 would read the same as 21 and 5.
inline constexpr char SeparatorStage = 'x';
inline constexpr char SeparatorDesign = ':';
// The same character as SeparatorBase, so an id such as stage_gem_4 brings two more into the
// count.
inline constexpr char SeparatorService = '_';
// Five parts need four separators, and the check refuses only a higher count.
inline constexpr int ServiceSeparatorCount = 4;

/// The word for the dig level that the player has reached.
std::string Block();
/// Counts from 1 in both dig levels, although the second one's saved counter starts at 0.
int DayCount();

std::string GenerateHardWallId(int index);                                // hard_wall_3
std::string GenerateProgressId(int pre, int post);                        // stage2x5
std::string GenerateDiamondId(int value);                                 // stage_gem_4
std::string GenerateSimpleDay(int index);                                 // d3
std::string GenerateDayWithoutDayId(char key, int index);                 // d5x2
std::string GenerateDayCountId(int index);                                // d5x2
std::string GenerateDayCountId(const std::string& id, int index);         // questd5x2
std::string GenerateServiceDayCountId(const std::string& id, int index);  // quest5D2

std::string CombineWithSeparatorBase(const std::string& pre, const std::string& post);
std::string CombineWithSeparatorService(const std::string& pre, const std::string& post);

// Folds from left to right: "stage", "gem", "4" becomes "stage_gem", then "stage_gem_4". With no
// further ids the first is returned unchanged.
template <class... Ids>
std::string GenerateOneTimeEventId(std::string first, const Ids&... others) {
    ((first = CombineWithSeparatorBase(first, others)), ...);
    return first;
}

}  // namespace game::EventId
