#pragma once

#include <string_view>

#include "engine/world/scene_object.h"

namespace game {

class LevelReferences;

/// One means by which tutorials point things out.
class OnboardingItem : public engine::Component {
public:
    // Authored.
    /// Switched on while the item shows.
    engine::Ref<engine::SceneObject> activityItem;
    engine::Ref<engine::Transform> target;

    virtual void Init(LevelReferences&) { SetActivity(false); }
    virtual void StartOnboarding(engine::Ref<engine::Transform> showTarget, engine::Vector3 forward,
                                 float duration) = 0;
    virtual void Finish() = 0;
    virtual void SetActivity(bool state) { activityItem->SetActive(state); }

    void SetTarget(engine::Ref<engine::Transform> t) { target = t; }
};

/// An item that plays queued shows.
class BaseTargetShowController : public OnboardingItem {
public:
    bool IsShowing() const { return isShowing; }

    /// Goes on with a show that waits for an event, if it has this id.
    virtual void ResumeOnBoardingShowing(std::string_view id) = 0;

    void TryStart() {
        if (!ShowDisabled()) DequeueGroup();
    }

protected:
    virtual void DequeueGroup() {}
    virtual bool ShowDisabled() const { return isShowing; }

    bool isShowing = false;
    int showIndex = 0;
    int showCount = 0;
};

}  // namespace game
