#pragma once

#include "engine/world/component.h"

namespace game {

/// One worker slot of a room: where its workers are parented, where they stand with nothing to do, and where an
/// infirmary worker waits while its member is not in the gang.
class WorkerWorldData : public engine::Component {
public:
    // Authored.
    /// The workers' parent and starting rotation.
    engine::Ref<engine::Transform> spawn;
    engine::Ref<engine::Transform> idle;
    engine::Ref<engine::Transform> afk;
};

}  // namespace game
