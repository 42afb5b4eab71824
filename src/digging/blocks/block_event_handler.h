#pragma once

#include <string>

#include "digging/blocks/mining_popup_action_state.h"
#include "foundation/analytics/custom_event_handler.h"

namespace game {

class Block;

/// Reports the tunnel's milestones to analytics: stages begun and finished, and what became of each reward wall.
class BlockEventHandler : public CustomEventHandler {
public:
    /// Reports the first hit on a stage's first block.
    void InitHitBlockEvent(engine::Ref<Block> block);
    /// The same for the first block of the way into a room.
    void InitRoomHitBlockEvent(engine::Ref<Block> block);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnStageHit(Block& block);
    void OnRoomHit(Block& block);
    void OnBlockDestroyed(Block& block);
    void OnPopupAction(MiningPopupActionState state, engine::Ref<Block> block, const std::string& eventId);
};

}  // namespace game
