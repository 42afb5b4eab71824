#pragma once

#include <array>
#include <string_view>

#include "engine/animation/animator_controller.h"

namespace content {

/// The one animator controller of all people.
///
/// The base layer holds all that must outlast a reset of the layers (walking, carrying, ladders, crawling) and every
/// behaviour clip, so a cross-fade alone shows those. The other layers are empty until a trigger starts something.
const engine::ControllerPtr& CharacterController();

enum CharacterLayer : int {
    kBaseLayer,
    kDigLayer,  // Above the waist.
    kDigDownLayer,
    kFightLayer,
    kEatingLayer,  // The whole body, seated.
    kTorchLayer,   // The right arm.
    kLadderLayer,  // Above the waist.
    kDigLegsLayer,
};

/// A key that the game asks for, and a layer that it raises. Some keys also fire the trigger of their name.
struct LayerKey {
    std::string_view key;
    int layer;
    bool firesTrigger;
};

inline constexpr std::array<LayerKey, 19> kLayerKeys{{
    {"Behaviours", kBaseLayer, true},
    {"Torch", kTorchLayer, false},
    {"Eating", kEatingLayer, false},
    {"Fight", kFightLayer, true},
    {"PunchLeft", kFightLayer, true},
    {"PunchRight", kFightLayer, true},
    {"Front1", kDigLayer, true},
    {"Front1", kDigLegsLayer, false},
    {"Front2", kDigLayer, true},
    {"Front2", kDigLegsLayer, false},
    {"Up", kDigLayer, true},
    {"Up", kDigLegsLayer, false},
    {"UpBothHand", kDigLayer, true},
    {"Down", kDigDownLayer, true},
    {"LadderDig", kLadderLayer, true},
    {"LeftHand", kLadderLayer, true},
    {"LadderSlip", kLadderLayer, false},
    {"None", kLadderLayer, false},
    {"Idle", kLadderLayer, false},
}};

}  // namespace content
