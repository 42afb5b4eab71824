#pragma once

#include "engine/world/component.h"

namespace game::RoutineExtensions {

/// An empty handle is ignored.
inline void Stop(engine::RoutineHandle routine, engine::Component& owner) { owner.StopRoutine(routine); }

}  // namespace game::RoutineExtensions
