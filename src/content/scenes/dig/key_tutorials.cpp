#include "content/scenes/dig/key_tutorials.h"

#include <memory>
#include <stdexcept>

#include "content/art/ui_kit.h"
#include "content/flags.h"
#include "content/scenes/dig.h"
#include "content/scenes/dig/placing.h"
#include "firstplay/onboarding/onboarding.h"
#include "firstplay/onboarding/onboarding_cam_controller.h"
#include "firstplay/tutorials/key_onboarding_handlers.h"
#include "idle/zones/snap_zone.h"
#include "prison/escape/gravelock_controller.h"
#include "shop/rewards/world/scale_display.h"

namespace content {
namespace {

using engine::SceneObject;
using engine::Vector3;

/// Long enough to read the sign.
constexpr float kKeyShowRest = 2.2f;
constexpr float kKeyButtonShowRest = 1.2f;
/// In front of the lock's pad, below it on the screen: over it, the sign would hide the head of the player who picks
/// the lock.
constexpr Vector3 kSignPlace{0, 1.2f, -2.9f};

game::GravelockController& FindEscapeDoor(DigLevel& dig) {
    for (const engine::Transform* root : dig.scene.Roots()) {
        if (auto lock = root->GetObject().GetComponent<game::GravelockController>()) return *lock;
    }
    throw std::logic_error("the key tutorials need the escape door");
}

/// A sign over the lock that says what a key is for. It comes up as the camera reaches the door, and then stays
/// with the lock, which shows only while a key can go in.
game::ScaleDisplay& AddKeySign(SceneObject& pad) {
    SceneObject& object = pad.AddChild("KeySign", kSignPlace);
    auto& display = object.AddComponent<game::ScaleDisplay>();
    SceneObject& sign = object.AddChild("Sign");
    display.panel = sign;

    const auto plate = kit::Panel(AddSign(sign, {330, 96}), "Plate", palette::kYellow).Stretch();
    const auto row = kit::Row(plate, "Row", kit::kSmall).At(kit::align::kCenter);
    kit::Icon(row, "key", 64);
    kit::PlainText(row, "Text", "Pick the lock by night!", kit::kBody).Width(220);
    return display;
}

void AddKeyShow(SceneObject& root, game::Onboarding& onboarding, game::GravelockController& lock) {
    engine::Transform& pad = lock.snapZone->GetTransform();
    auto& tutorial = root.AddComponent<game::KeyShowOnboardingHandler>();
    tutorial.invoker = flags::AddInvoker(root, "key_show_done");
    tutorial.showPoint = pad;
    tutorial.scaleDisplay = AddKeySign(pad.GetObject());
    // Nearer than the yard's view, and looking a little in front of the pad, between the count of keys and the sign.
    tutorial.cameraProperty = {.offset = plan::kYardView.Offset() * 0.75f, .trackedOffset = {0, 0.8f, 0.5f}};

    const auto show = std::make_shared<game::CameraShowGroup>();
    show->id = game::KeyShowOnboardingHandler::kShowId;
    show->sameShowDuration = true;
    show->showDuration = kKeyShowRest;
    show->disableJoystick = true;
    show->showData = {{pad}};
    show->showData[0].onTargetShowed->AddAuthored(&tutorial, &game::KeyShowOnboardingHandler::OnTargetShowed);
    onboarding.items->camController->data.push_back(show);
}

void AddKeyButtonShow(SceneObject& root, game::GravelockController& lock) {
    auto& handler = root.AddComponent<game::KeyButtonOnboardingHandler>();
    game::IdleShowGroup& group = handler.showGroup;
    group.id = "key_door";
    group.sameShowDuration = true;
    group.showDuration = kKeyButtonShowRest;
    group.disableJoystick = true;
    group.showData = {{lock.GetTransform()}};
}

}  // namespace

void AddKeyTutorials(DigLevel& dig, game::Onboarding& onboarding) {
    game::GravelockController& lock = FindEscapeDoor(dig);
    SceneObject& root = dig.scene.Add("KeyTutorials");
    AddKeyShow(root, onboarding, lock);
    AddKeyButtonShow(root, lock);
}

}  // namespace content
