#pragma once

#include "engine/world/template.h"

namespace content {

/// A prisoner who queues for the canteen's food on a tray, sits down to eat, pays and leaves his plate.
engine::Template& Diner();

}  // namespace content
