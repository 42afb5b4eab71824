/*
 * Plays camera shows from a queue, where a show is a group of targets visited in turn. Requests of
 * every form end as a group in the queue, and TryStart takes out the front one when nothing is
 * playing. ResumeOnBoardingShowing is the joint between targets: it starts a routine for the next
 * one or, after the last, completes the group, which lets the next group start. Init has to come
 * before the first show, since it fetches the camera brain and prepares the cameras.
 */
#include "firstplay/onboarding/onboarding_cam_controller.h"

#include <algorithm>

#include "engine/camera/camera_brain.h"
#include "firstplay/onboarding/onboarding.h"
#include "foundation/levels/level_references.h"
#include "foundation/scenes/scene_loader.h"
#include "foundation/states/game_state_invoker.h"
#include "presentation/camera/main_camera_controller.h"

namespace game {

void OnboardingCamController::OnEnable() {
    SceneLoader::OnSceneWillChange.Add(this, &OnboardingCamController::ResetTasks);
}
void OnboardingCamController::OnDisable() {
    SceneLoader::OnSceneWillChange.Remove(this, &OnboardingCamController::ResetTasks);
}

void OnboardingCamController::Init(LevelReferences& levelReferences) {
    ResetTasks();
    _cmBrain = levelReferences.mainCameraController->CameraBrain();
    for (const auto& camera : cameras) camera->Init();
}

void OnboardingCamController::StartOnboarding(std::string_view id) {
    if (Group group = GetCameraShowData(id)) StartOnboarding(std::move(group));
}

void OnboardingCamController::StartOnboarding(Group group) {
    // Groups are compared by pointer. One found by id is the same object each time, so it waits
    // only once, while groups built from targets are new objects and are all queued, even under
    // one id. The group now playing has left the queue and can be queued again.
    if (std::ranges::count(_groupQueue, group) == 0) _groupQueue.push_back(std::move(group));
    TryStart();
}

void OnboardingCamController::StartOnboarding(engine::Ref<engine::Transform> showTarget, engine::Vector3,
                                              float duration) {
    StartOnboarding(showTarget, duration, Action(), Action(), false, kCustomId);
}

void OnboardingCamController::StartOnboarding(engine::Ref<engine::Transform> showTarget, float duration,
                                              Action onStepShowed, Action onShowComplete, bool disableJoystick,
                                              std::string id) {
    StartOnboarding(std::vector{showTarget}, duration, std::vector{std::move(onStepShowed)}, std::move(onShowComplete),
                    disableJoystick, std::move(id));
}

void OnboardingCamController::StartOnboarding(const std::vector<engine::Ref<engine::Transform>>& showTargets,
                                              float duration, const std::vector<Action>& onStepShowed,
                                              Action onShowComplete, bool disableJoystick, std::string id) {
    std::vector<CameraShowData> list;
    for (size_t i = 0; i < showTargets.size(); ++i) {
        list.push_back({showTargets[i], duration});
        // Empty callbacks are left out, and so are targets beyond the end of the list: with three
        // targets and one callback, only the first gets a listener.
        if (i < onStepShowed.size() && onStepShowed[i]) list.back().onTargetShowed->Add(onStepShowed[i]);
    }
    StartOnboarding(GetDefaultCameraShowGroup(std::move(list), duration, std::move(onShowComplete), disableJoystick,
                                              std::move(id)));
}

void OnboardingCamController::StartIdleOnboarding(const IdleShowGroup& idle) {
    if (!idle.showData.empty()) StartOnboarding(ConvertIdleDataToCamera(idle));
}

OnboardingCamController::Group OnboardingCamController::GetCameraShowData(std::string_view id) const {
    const auto found = std::ranges::find_if(data, [id](const Group& group) { return group->id == id; });
    return found == data.end() ? nullptr : *found;
}

OnboardingCamController::Group OnboardingCamController::GetDefaultCameraShowGroup(std::vector<CameraShowData> list,
                                                                                  float duration, Action showCompleted,
                                                                                  bool disableJoystick,
                                                                                  std::string showId) {
    const Group group = std::make_shared<CameraShowGroup>();
    group->id = std::move(showId);
    group->sameShowDuration = true;
    group->showDuration = duration;
    group->showData = std::move(list);
    group->disableJoystick = disableJoystick;
    if (showCompleted) group->onShowCompleted->Add(std::move(showCompleted));
    return group;
}

OnboardingCamController::Group OnboardingCamController::ConvertIdleDataToCamera(const IdleShowGroup& idle) {
    const Group group = std::make_shared<CameraShowGroup>(CameraShowGroup{idle});
    // The group's duration replaces whatever the copied records held.
    for (CameraShowData& record : group->showData) record.duration = idle.showDuration;
    return group;
}

void OnboardingCamController::SetCurrentCameraProperty(const CameraProperty& p) {
    // Acts on the camera last switched on, so it does nothing before the first show, and the next
    // SetTarget on that camera undoes it.
    if (_lastUsedCam) _lastUsedCam->SetProperty(p);
}

void OnboardingCamController::ResetTasks() {
    StopRoutine(_cameraRoutine);
    cameraShowInputLockInvoker->SetActiveState(false);
    cameraShowInvoker->SetActiveState(false);
}

void OnboardingCamController::DisableCameras() {
    for (const auto& camera : cameras) camera->SetTarget(false, nullptr);
    cameraShowInvoker->SetActiveState(false);
}

// A show that a completion listener starts must wait its turn, or the rest of the completion would switch it off.
bool OnboardingCamController::ShowDisabled() const { return isShowing || _isCompleting || _groupQueue.empty(); }

void OnboardingCamController::DequeueGroup() {
    showIndex = 0;
    isShowing = true;
    _currentShowGroup = std::move(_groupQueue.front());
    _groupQueue.pop_front();

    CameraShowGroup& group = *_currentShowGroup;
    showCount = static_cast<int>(group.showData.size());
    if (group.sameShowDuration) {
        for (CameraShowData& record : group.showData) record.duration = group.showDuration;
    }
    if (group.disableJoystick) cameraShowInputLockInvoker->SetActiveState(true);
    ResumeOnBoardingShowing(group.id);
}

void OnboardingCamController::ResumeOnBoardingShowing(std::string_view id) {
    if (!isShowing || id != _currentShowGroup->id) return;
    if (showIndex >= showCount) return CompleteGroup();
    _cameraRoutine = StartRoutine(CameraRoutine());
}

engine::Routine OnboardingCamController::CameraRoutine() {
    // Holding the group here keeps the id passed on below valid, even when completing the show
    // replaces _currentShowGroup.
    const Group group = _currentShowGroup;
    const CameraShowData record = group->showData.at(showIndex);
    SetCameraTarget(record.target);
    // Listeners hear of the target only after the blend. With a blend of 2 seconds and a duration
    // of 3, they are called at 2 and the wait ends at 5.
    co_await engine::Seconds(_cmBrain->DefaultBlendTime());
    record.onTargetShowed->Raise();
    co_await engine::Seconds(record.duration);
    // Raised before any wait for an event, so that a call to ResumeOnBoardingShowing from outside
    // goes on with the next target. After the only record of a group, index and count are both 1,
    // which completes it.
    ++showIndex;
    if (!record.waitForEvent) ResumeOnBoardingShowing(group->id);
}

void OnboardingCamController::SetCameraTarget(engine::Ref<engine::Transform> t) {
    _lastUsedCam = cameras.at(_cameraIndex);
    _lastUsedCam->SetTarget(true, t);
    cameraShowInvoker->SetActiveState(true);
    // With camera 0 just switched on, the index becomes 1, camera 1 is switched off, and the next
    // target will go to camera 1. Fewer than two cameras make at() throw.
    _cameraIndex = (_cameraIndex + 1) % 2;
    cameras.at(_cameraIndex)->SetTarget(false, nullptr);
}

void OnboardingCamController::CompleteGroup() {
    isShowing = false;
    // Until this is cleared, TryStart leaves new groups in the queue. Starting one from a listener
    // would replace _currentShowGroup, which is still read below. The TryStart at the end picks
    // the waiting group up.
    _isCompleting = true;
    Onboarding::OnShowCompleted.Raise();
    DisableCameras();
    _currentShowGroup->onShowCompleted->Raise();
    if (_currentShowGroup->disableJoystick) cameraShowInputLockInvoker->SetActiveState(false);
    _isCompleting = false;
    TryStart();
}

}  // namespace game
