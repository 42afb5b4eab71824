/*
 * Passes requests made on a component, such as enabling it, starting a routine or destroying it,
 * on to the Lifecycle and RoutineScheduler systems held by World.
 */
#include "engine/world/component.h"

#include "engine/core/log.h"
#include "engine/world/lifecycle.h"
#include "engine/world/routine_scheduler.h"
#include "engine/world/world.h"

namespace engine {

Transform& Component::GetTransform() const { return _object->GetTransform(); }

void Component::SetEnabled(bool enabled) {
    if (enabled == _enabled) return;
    _enabled = enabled;
    // Before creation only the flag is stored; Lifecycle::Sync reads it once the object becomes
    // active.
    if (_created) World::Get<Lifecycle>().Sync(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    return World::Get<RoutineScheduler>().Start(*this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle routine) { World::Get<RoutineScheduler>().Stop(routine); }

std::string Component::LogName() const { return fmt::format("{} ({})", _object->Path(), Object::LogName()); }

void Destroy(Component& component) {
    // The transform is told by its address; anything else is only queued here.
    if (&component == &component.GetTransform()) {
        return Log::Error("{}: a transform cannot be destroyed; destroy its object", component.LogName());
    }
    World::Get<Lifecycle>().Condemn(component);
}

}  // namespace engine
