#pragma once

#include <algorithm>
#include <vector>

#include "engine/world/component.h"

namespace game {

/// A test that its owner runs on demand, apart from the flags.
class BaseStateCondition : public engine::Component {
public:
    virtual bool IsSuccess() const = 0;
};

/// Available while all of its conditions pass.
struct StateConditionHandler {
    std::vector<engine::Ref<BaseStateCondition>> conditions;

    bool IsAvailable() const {
        return std::ranges::all_of(conditions, [](const auto& condition) { return condition->IsSuccess(); });
    }
};

/// Passes when the check of all items, or of any, gives `targetState`.
template <class T>
class MultiItemCondition : public BaseStateCondition {
public:
    // Authored.
    std::vector<T> items;
    bool targetState = true;
    bool any = false;
    /// The result when there are no items.
    bool nullOrEmptyState = false;

    bool IsSuccess() const override {
        if (items.empty()) return nullOrEmptyState;

        const auto matches = [this](const T& item) { return CheckCondition(item) == targetState; };
        return any ? std::ranges::any_of(items, matches) : std::ranges::all_of(items, matches);
    }

    virtual bool CheckCondition(const T& item) const = 0;
};

}  // namespace game
