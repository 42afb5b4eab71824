#pragma once

#include <string>

#include "engine/core/ref.h"
#include "engine/math/math.h"

namespace game {

class Block;
class GemData;
class WorldToUIObject;

/// A block's slot for a gem, which shows in the rock until the block breaks and then flies to the gem button.
class GemSpawner {
public:
    /// Places the gem that the remote collection lists for this block, unless it was found before.
    void LoadGem(Block& block);
    void Remove();
    /// Itself while it holds a gem, else null.
    GemSpawner* HasGem() { return _hasGem ? this : nullptr; }
    const std::string& EventId() const { return _eventId; }
    /// A disabled slot takes no gem.
    void SetDisabled(bool disabled) { _disabled = disabled; }

private:
    void Create(Block& block, GemData& gem);
    void Release(Block& block);

    bool _hasGem = false;
    bool _disabled = false;
    engine::Ref<GemData> _gemData;
    engine::Ref<WorldToUIObject> _item;
    /// Where the freed gem pops out to.
    engine::Vector3 _offset = engine::kZero;
    std::string _eventId;
};

}  // namespace game
