/*
 * Chooses between virtual cameras by priority: ChangeCam gives those of the chosen type the higher
 * one and the rest the lower. The other methods adjust a camera without changing which is chosen.
 */
#include "presentation/camera/camera_changer.h"

#include <algorithm>

#include "engine/camera/virtual_camera.h"
#include "engine/physics/collider.h"

namespace game {

void CameraChanger::ChangeCam(CamType type, engine::Ref<engine::Transform> camTarget) {
    for (const CamItem& item : cameras) {
        const bool isChosen = item.type == type;
        item.cam->SetPriority(isChosen ? higherPriority : lowerPriority);
        // Without a target the camera keeps what it was following.
        if (isChosen && camTarget) ChangeTarget(*item.cam, camTarget);
        // A collider on a camera works only while that camera's type is chosen.
        if (const auto collider = item.cam->GetComponent<engine::Collider>()) collider->SetEnabled(isChosen);
    }
}

engine::Ref<engine::VirtualCamera> CameraChanger::GetCameraBy(CamType type) const {
    const auto item = std::ranges::find(cameras, type, &CamItem::type);
    return item == cameras.end() ? nullptr : item->cam;
}

void CameraChanger::ChangeCameraBy(CamType type, engine::Vector3 followOffset, engine::Vector3 aimOffset) {
    const engine::Ref<engine::VirtualCamera> camera = GetCameraBy(type);
    if (!camera) return;
    camera->body.followOffset = followOffset;
    camera->aim.trackedOffset = aimOffset;
}

// Unlike ChangeCam, this passes an empty follower on, which clears both follow and lookAt.
void CameraChanger::ChangeFollower(CamType type, engine::Ref<engine::Transform> follower) {
    if (const engine::Ref<engine::VirtualCamera> camera = GetCameraBy(type)) ChangeTarget(*camera, follower);
}

void CameraChanger::ChangeTarget(engine::VirtualCamera& camera, engine::Ref<engine::Transform> target) {
    camera.follow = camera.lookAt = target;
}

}  // namespace game
