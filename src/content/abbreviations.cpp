#include "content/abbreviations.h"

#include "foundation/analytics/analytics_manager.h"

namespace content {

// The second service takes 40 characters and no underscore inside a part, so each of its tables ends by removing them.
// A table applies in order: a compound word goes before the words that it is made of.
void SetAbbreviations(game::AnalyticsManager& analytics) {
    analytics.designAbbreviation.abbreviationGroups = {{"pickaxe_upgrade", "pickaxe_up"}, {" ", "_"}};

    analytics.serviceAbbreviation1.abbreviationGroups = {{"block_a", "A"}, {"block_b", "B"}, {"_", ""}};

    analytics.serviceAbbreviation.abbreviationGroups = {
        {"reward_block_seen", "wallSeen"},
        {"pickaxe_upgrade", "pickUp"},
        {"daily_training", "dayTrain"},
        {"steal_money", "steal"},
        {"slap_energy", "energy"},
        {"hard_wall", "hw"},
        {"pickaxe", "pick"},
        {"training", "train"},
        {"tutorial", "tut"},
        {"collection", "coll"},
        {"infirmary", "infirm"},
        {"cleaning", "clean"},
        {"currency", "cur"},
        {"machine", "mach"},
        {"laundry", "lndry"},
        {"premium", "prem"},
        {"powerup", "pwr"},
        {"capsule", "caps"},
        {"diamond", "dmnd"},
        {"reward", "rwd"},
        {"button", "btn"},
        {"popup", "pop"},
        {"_", ""},
    };

    analytics.serviceAbbreviationEnding.abbreviationGroups = {{"complete", "done"}, {"_", ""}};
}

}  // namespace content
