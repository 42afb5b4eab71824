#pragma once

#include "engine/world/component.h"

namespace game {

/// A wall that is solid only while the player digs.
class MineAreaBlocker : public engine::Component {
public:
    // Authored.
    engine::Ref<engine::Collider> col;

private:
    void OnEnable() override;
    void OnStart() override { SetSolid(false); }
    void OnDisable() override;
    void SetSolid(bool state);
};

}  // namespace game
