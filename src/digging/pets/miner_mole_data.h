#pragma once

namespace engine {
class FieldList;
}

namespace game {

/// How the mole pet digs.
struct MinerMoleRemoteSettings {
    int damage = 0;
    float moveSpeed = 0;
    float rotateSpeed = 0;
    float hitInterval = 0;
    float mineAnimationSpeed = 0;

    /// Whether every value is in its sensible range.
    bool IsValid() const;
    void Fields(engine::FieldList& f);
};

}  // namespace game
