#pragma once

namespace game {

class Block;

/// A block's slot for a gem.
class GemSpawner {
public:
    /// The slot stays empty while the gem collection is off.
    void LoadGem(Block& /*block*/) {}
    void Remove() { _hasGem = false; }
    /// Itself while it holds a gem, else null.
    GemSpawner* HasGem() { return _hasGem ? this : nullptr; }

private:
    bool _hasGem = false;
};

}  // namespace game
