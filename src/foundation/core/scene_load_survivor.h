#pragma once

#include "engine/world/scene_object.h"

namespace game {

/// Keeps its object through scene loads.
class SceneLoadSurvivor : public engine::Component {
    void OnCreate() override { GetObject().SurviveLoads(); }
};

}  // namespace game
