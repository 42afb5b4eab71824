#pragma once

#include <string>

#include "engine/world/component.h"

namespace game {

class GameStateInvoker;
struct IdleShowGroup;
enum class QuestType;

/// Base of the levels' tutorials: numbered steps, of which the current one can be saved.
class OnboardingBaseHandler : public engine::Component {
public:
    // Authored.
    /// Raised when the tutorial is over, or is found to be off.
    engine::Ref<GameStateInvoker> invoker;
    /// For analytics; none is sent while it is empty.
    std::string eventId;

    int Index() const { return index; }

    /// Whether the tutorial runs in this level.
    virtual bool IsEnabled() = 0;
    virtual void OnTutorialFinished() { TryInvokeEvent(); }
    virtual void ShowAreasWithArrow(QuestType) {}
    /// Jumps to the end, for developers.
    virtual void EditorSkip() {}
    /// Starts the camera show with this id.
    virtual void SetArrowActivity(std::string_view id);

    static void SendAllCompleteEvent();

protected:
    void OnStart() override { Init(); }
    void OnDestroy() override { RemoveListeners(); }

    virtual void Init();
    /// The tutorial is off in this level.
    virtual void OnDisabled() {}
    /// The tutorial is on in this level, and its listeners have been added.
    virtual void OnTutorialStart() {}
    virtual void SendEvent();
    virtual bool CanShowArrows() const { return true; }
    virtual void AddListeners() {}
    virtual void RemoveListeners() {}
    virtual void StartProcess(int /*step*/) {}
    /// The step is saved under this key, unless it is empty.
    virtual std::string DataKey() const { return {}; }

    /// Saves the next step before starting it.
    void TriggerNextTutorial();
    void TriggerNextTutorialWithoutArrows();
    void IncreaseIndex();
    void SaveData() const;
    void LoadData();
    void TryInvokeEvent() const;
    void SendCompleteEvent() const;
    static void RemoveArrows();
    /// Starts the camera show that has the group's id, and then the group itself.
    void ShowWithCamera(const IdleShowGroup& group);
    static void PointWorldArrowAt(engine::Ref<engine::Transform> target);

    int index = 0;
};

}  // namespace game
