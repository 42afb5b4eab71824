#pragma once

#include <functional>
#include <string>

#include "engine/world/scene.h"

/// A scene that uses every area of the engine at once. A walker goes round a wall onto a pad; that breaks a block,
/// blends to a close camera and opens a popup with a button.
namespace showcase {

/// Told "pad", "fallen", "popup" and "claimed", as each happens.
using Report = std::function<void(const std::string&)>;

void Build(engine::Scene& scene, Report report);

}  // namespace showcase
