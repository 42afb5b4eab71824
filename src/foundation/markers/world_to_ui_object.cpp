/*
 * Hands flights to WorldToUIHandler by raising its static event, so the object needs no reference
 * to a handler. The rest plays authored effects by index, swaps the model's meshes and makes small
 * timed moves.
 */
#include "foundation/markers/world_to_ui_object.h"

#include "engine/engine.h"
#include "engine/render/mesh_renderer.h"
#include "foundation/extensions/vector_extensions.h"
#include "foundation/markers/world_to_ui_handler.h"
#include "foundation/utilities/executer.h"

namespace game {
namespace {

constexpr float kMoveDuration = 0.3f;

}  // namespace

void WorldToUIObject::SendToUI(const std::string& id, const TweenVectorData& moveData,
                               std::function<void()> onComplete) {
    WorldToUIHandler::SendToUI.Raise(GetTransform(), id, moveData, onComplete);
}

void WorldToUIObject::Highlight(int index, std::function<void()> action) {
    // An index outside the authored list throws std::out_of_range.
    highlightEffects.at(index).SetActivity(true);
    // The wait is the authored duration, whatever the length of the effect itself.
    if (action) Executer::RunAfter(*this, highlightDuration, std::move(action));
}

void WorldToUIObject::Show(int index) { showEffects.at(index).SetActivity(true); }

void WorldToUIObject::SetMesh(std::shared_ptr<engine::Mesh> mesh) { filter->mesh = std::move(mesh); }
void WorldToUIObject::SetMesh2(std::shared_ptr<engine::Mesh> mesh) { filter2->mesh = std::move(mesh); }

void WorldToUIObject::RotateWithDelay(float delay) {
    // The rotation is read when the delay is over, so turns made in the meantime count.
    Executer::RunAfter(*this, delay,
                       [this] { GetTransform().SetRotation(VectorExtensions::WithZ(GetTransform().Rotation(), 0)); });
}

void WorldToUIObject::MoveForward(engine::Vector3 offset) {
    // The offset is added in world space, whichever way the object faces, and the end point is
    // fixed at the call.
    engine::tween::Move(GetTransform(), GetTransform().Position() + offset, kMoveDuration);
}

}  // namespace game
