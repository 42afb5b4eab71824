#pragma once

#include <vector>

#include "foundation/scenes/scene_type.h"
#include "idle/zones/wait_zone.h"

namespace game {

enum class QuestType;

/// The way to another level. It is offered only while the day's quest makes the trip worthwhile.
class MapChangePoint : public WaitZone {
public:
    // Authored.
    /// Swells while the player is on the point.
    engine::Ref<engine::Transform> backGround;
    /// Always offered, but it loads nothing by itself: wire its `onZoneReady`.
    bool activeAlways = false;
    /// The way out of a work room, which is offered except while one of its quests is on.
    bool isQuestArea = false;
    SceneType sceneType = SceneType::Dig;
    std::vector<QuestType> questTypes;

    void LoadStates();
    void SetState(bool state);
    void OnZoneReady();
    void ShowHideUI(bool isActive) override;

protected:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace game
