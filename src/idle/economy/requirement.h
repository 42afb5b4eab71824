#pragma once

#include <vector>

#include "idle/economy/cost.h"

namespace engine {
class Template;
}

namespace game {

enum class RequirementType { Currency, Rewarded };
enum class RequirementOperand { And, Or };

/// Something to pay, in a currency or in rewarded ads.
struct Requirement {
    RequirementType requirementType = RequirementType::Currency;
    Cost cost;
    int rewardAmount = 0;
};

struct RequirementGroup {
    RequirementOperand groupOperand = RequirementOperand::And;
    std::vector<Requirement> requirements;
};

/// A number of one carried item.
struct Ingredient {
    engine::Ref<engine::Template> resource;
    int amount = 1;
};

}  // namespace game
