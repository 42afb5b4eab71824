#pragma once

#include <vector>

#include "engine/world/component.h"

namespace game {

/// A place that one thing at a time can take.
class BaseSlot : public engine::Component {
public:
    engine::Event<> onOccupied;

    bool Occupied() const { return _occupied; }
    void SetOccupied(bool occupied);
    bool Disabled() const { return _disabled; }
    void SetDisabled(bool disabled) { _disabled = disabled; }
    bool IsAvailable() const { return !_occupied && !_disabled; }

private:
    bool _occupied = false;
    bool _disabled = false;
};

/// Hands out the nearest free slot. Once all are taken, they are all freed and used again.
class SlotController : public engine::Component {
public:
    // Authored.
    /// For when every slot is disabled.
    engine::Ref<BaseSlot> defaultSlot;
    std::vector<engine::Ref<BaseSlot>> slots;

    engine::Ref<BaseSlot> GetClosestSlot(engine::Vector3 position);

private:
    engine::Ref<BaseSlot> OccupyClosest(engine::Vector3 position);
};

}  // namespace game
