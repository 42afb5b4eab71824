#pragma once

#include <deque>
#include <functional>
#include <memory>

#include "firstplay/onboarding/onboarding_cam.h"
#include "firstplay/onboarding/onboarding_item.h"
#include "firstplay/onboarding/show_groups.h"

namespace engine {
class CameraBrain;
}

namespace game {

class GameStateInvoker;

/// Plays camera shows, one at a time and in the order asked for.
class OnboardingCamController : public BaseTargetShowController {
public:
    using Group = std::shared_ptr<CameraShowGroup>;
    using Action = std::function<void()>;

    static constexpr char kCustomId[] = "Custom";

    // Authored.
    engine::Ref<GameStateInvoker> cameraShowInvoker;
    engine::Ref<GameStateInvoker> cameraShowInputLockInvoker;
    /// The shows that are started by id.
    std::vector<Group> data;
    /// Two, used in turn, so that the view blends from one target to the next.
    std::vector<engine::Ref<OnboardingCam>> cameras;

    void Init(LevelReferences& levelReferences) override;
    void Finish() override { DisableCameras(); }
    void ResumeOnBoardingShowing(std::string_view id) override;

    /// An id without a show is ignored.
    void StartOnboarding(std::string_view id);
    /// A group that is waiting already is not queued again.
    void StartOnboarding(Group group);
    void StartOnboarding(engine::Ref<engine::Transform> showTarget, engine::Vector3 forward, float duration) override;
    void StartOnboarding(engine::Ref<engine::Transform> showTarget, float duration, Action onStepShowed,
                         Action onShowComplete, bool disableJoystick, std::string id);
    /// The step callbacks go to the first targets.
    void StartOnboarding(const std::vector<engine::Ref<engine::Transform>>& showTargets, float duration,
                         const std::vector<Action>& onStepShowed, Action onShowComplete, bool disableJoystick,
                         std::string id);
    void StartIdleOnboarding(const IdleShowGroup& idle);

    Group GetCameraShowData(std::string_view id) const;
    static Group GetDefaultCameraShowGroup(std::vector<CameraShowData> list, float duration, Action showCompleted,
                                           bool disableJoystick, std::string showId);
    static Group ConvertIdleDataToCamera(const IdleShowGroup& idle);

    void SetCurrentCameraProperty(const CameraProperty& p);
    /// Stops the running show where it is, without its callbacks.
    void ResetTasks();
    void DisableCameras();

private:
    void OnEnable() override;
    void OnDisable() override;
    bool ShowDisabled() const override;
    void DequeueGroup() override;
    engine::Routine CameraRoutine();
    void SetCameraTarget(engine::Ref<engine::Transform> t);
    void CompleteGroup();

    std::deque<Group> _groupQueue;
    Group _currentShowGroup;
    engine::Ref<OnboardingCam> _lastUsedCam;
    engine::Ref<engine::CameraBrain> _cmBrain;
    engine::RoutineHandle _cameraRoutine;
    int _cameraIndex = 0;
    bool _isCompleting = false;
};

}  // namespace game
