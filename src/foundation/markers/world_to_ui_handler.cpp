/*
 * Sends an object to a canvas anchor by a round trip of static events. The handler finds the
 * anchor by name, waits, and announces it; a listener that has an element of the same name answers
 * with that element, and the handler moves the anchor to where the element is seen. Then the
 * object is parented to the anchor and tweened in its local space. Names must therefore match on
 * both sides.
 */
#include "foundation/markers/world_to_ui_handler.h"

#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "prison/rooms/tween_vector_data.h"

namespace game {
namespace {

// Skips empty references and takes the first match, so a later object of the same name is never
// reached. The result is empty when nothing matches.
engine::Ref<engine::Transform> FindNamed(const std::vector<engine::Ref<engine::SceneObject>>& objects,
                                         const std::string& name) {
    for (const auto& object : objects) {
        if (object && object->Name() == name) return object->GetTransform();
    }
    return {};
}

}  // namespace

void WorldToUIHandler::OnStart() { canvas->SetSpace(engine::CanvasSpace::Camera, engine::Camera::Main()); }

void WorldToUIHandler::OnEnable() {
    SendToUI.Add(this, &WorldToUIHandler::OnSendToUI);
    ScreenToWorldSetterListener::OnWorldToUIResponded.Add(this, &WorldToUIHandler::SetRelatedPosition);
}

void WorldToUIHandler::OnDisable() {
    SendToUI.Remove(this, &WorldToUIHandler::OnSendToUI);
    ScreenToWorldSetterListener::OnWorldToUIResponded.Remove(this, &WorldToUIHandler::SetRelatedPosition);
}

void WorldToUIHandler::SetRelatedPosition(const engine::Transform& target, engine::Transform& set) {
    // The element's x and y are taken as screen coordinates, and the plane distance as depth,
    // which puts the anchor on the canvas's own plane.
    set.SetPosition(
        canvas->GetCamera()->ScreenToWorldPoint({engine::Vector2(target.Position()), canvas->planeDistance}));
}

void WorldToUIHandler::OnSendToUI(engine::Transform& moved, const std::string& id, const TweenVectorData& moveData,
                                  const std::function<void()>& onComplete) {
    if (const auto anchor = FindNamed(targets, id)) StartRoutine(Send(moved, anchor, moveData, onComplete));
}

// The parameters are taken by value, because the routine outlives the call that passed them by
// reference.
engine::Routine WorldToUIHandler::Send(engine::Ref<engine::Transform> moved, engine::Ref<engine::Transform> anchor,
                                       TweenVectorData moveData, std::function<void()> onComplete) {
    co_await engine::Seconds(moveData.delay);
    // The object may be destroyed during the wait; the flight is then dropped without a call to
    // onComplete.
    if (!moved) co_return;
    // Announced before the parenting, so that an answer can place the anchor first.
    OnWorldToUICalled.Raise(*anchor);
    moved->SetParent(anchor);
    engine::tween::LocalMove(*moved, moveData.vector, moveData.duration)
        .Delay(moveData.delay)
        .OnComplete(std::move(onComplete));
}

void ScreenToWorldSetterListener::OnEnable() {
    WorldToUIHandler::OnWorldToUICalled.Add(this, &ScreenToWorldSetterListener::OnWorldToUICalled);
}
void ScreenToWorldSetterListener::OnDisable() {
    WorldToUIHandler::OnWorldToUICalled.Remove(this, &ScreenToWorldSetterListener::OnWorldToUICalled);
}

void ScreenToWorldSetterListener::OnWorldToUICalled(engine::Transform& anchor) {
    // Without an element of that name there is no answer, and the anchor stays where it is.
    if (const auto element = FindNamed(targets, anchor.GetObject().Name()))
        OnWorldToUIResponded.Raise(*element, anchor);
}

}  // namespace game
