#pragma once

#include "engine/world/component.h"

namespace engine {
class CanvasGroup;
}

namespace game {

/// Answers whether something counts as showing.
class ActivityStateItem : public engine::Component {
public:
    virtual bool IsActive() const = 0;
};

class CanvasGroupActivityItem : public ActivityStateItem {
public:
    // Authored.
    engine::Ref<engine::CanvasGroup> canvasGroup;

    bool IsActive() const override;
};

/// Goes by the object's own flag, whatever its parents' are.
class ObjectActivityItem : public ActivityStateItem {
public:
    bool IsActive() const override;
};

class ObjectActivityHierarchyItem : public ActivityStateItem {
public:
    bool IsActive() const override;
};

}  // namespace game
