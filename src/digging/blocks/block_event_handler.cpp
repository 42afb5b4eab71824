/*
 * Turns block and popup events into analytics events. Blocks report their first hit and their
 * destruction, while the popup reports what the player chose at a wall. A wall broken through its
 * popup is reported by the popup action alone, so that its completion is not counted twice.
 */
#include "digging/blocks/block_event_handler.h"

#include <stdexcept>

#include "digging/blocks/block.h"
#include "digging/blocks/rewarded_block_popup.h"
#include "foundation/analytics/analytics_manager.h"
#include "foundation/analytics/event_id.h"

namespace game {
namespace {

void SendStageEvent(const std::string& id, std::string_view step) {
    AnalyticsManager::Instance()->SendEvent(EventId::Block(), id, EventId::Stage, EventId::Free, step, true);
}

void SendWallEvent(const Block& wall, std::string_view means, std::string_view step) {
    AnalyticsManager::Instance()->SendEvent(EventId::Block(), EventId::GenerateHardWallId(wall.rewardIndex),
                                            EventId::Wall, means, step, true);
}

// The indices count from 0 and the reported numbers from 1: area 0, location 2 is sent as 1 and 3.
std::string StageId(const Block& block) {
    return EventId::GenerateProgressId(block.progressData.areaIndex + 1, block.progressData.locationIndex + 1);
}

}  // namespace

// Both events are static and outlive this handler, so OnDisable() has to take back each
// subscription made here.
void BlockEventHandler::OnEnable() {
    Block::onBlockDestroyed.Add(this, &BlockEventHandler::OnBlockDestroyed);
    RewardedBlockPopup::OnPopupAction.Add(this, &BlockEventHandler::OnPopupAction);
}

void BlockEventHandler::OnDisable() {
    Block::onBlockDestroyed.Remove(this, &BlockEventHandler::OnBlockDestroyed);
    RewardedBlockPopup::OnPopupAction.Remove(this, &BlockEventHandler::OnPopupAction);
}

// A null block is ignored, so a caller may pass on a failed lookup.
void BlockEventHandler::InitHitBlockEvent(engine::Ref<Block> block) {
    if (block) block->firstTimeHit.Add(this, &BlockEventHandler::OnStageHit);
}

void BlockEventHandler::InitRoomHitBlockEvent(engine::Ref<Block> block) {
    if (block) block->firstTimeHit.Add(this, &BlockEventHandler::OnRoomHit);
}

void BlockEventHandler::OnStageHit(Block& block) {
    SendStageEvent(StageId(block), EventId::Show);
    // Unsubscribing after the report keeps a later first hit, such as one after a reset, from
    // being sent again.
    block.firstTimeHit.Remove(this, &BlockEventHandler::OnStageHit);
}

void BlockEventHandler::OnRoomHit(Block& block) {
    // A room is named by its area alone; the location plays no part.
    SendStageEvent(EventId::GenerateDiamondId(block.progressData.areaIndex + 1), EventId::Show);
    block.firstTimeHit.Remove(this, &BlockEventHandler::OnRoomHit);
}

void BlockEventHandler::OnBlockDestroyed(Block& block) {
    // A reward wall that was dug through counts as won by power, even if it also pins progress.
    // One broken through its popup fails this test and goes on to the next, where it can still
    // complete a stage.
    if (block.Data().id == BlockData::kRewardId && !block.EventSentDisabled()) {
        SendWallEvent(block, EventId::Power, EventId::Complete);
    } else if (block.progressData.pinProgress) {
        SendStageEvent(StageId(block), EventId::Complete);
    }
}

void BlockEventHandler::OnPopupAction(MiningPopupActionState state, engine::Ref<Block> block,
                                      const std::string& eventId) {
    // Without its block an action has no wall id to report under, so it is dropped whatever the
    // state.
    if (!block) return;
    switch (state) {
        case MiningPopupActionState::Show: {
            SendWallEvent(*block, eventId, EventId::Show);
            const std::string wallId = EventId::GenerateHardWallId(block->rewardIndex);
            // Each showing sends the event above; this second one goes out under a one-time id
            // built from the wall's id, so it belongs to the wall and not to the showing.
            return TrySendUniqueEvent(EventId::GenerateOneTimeEventId(EventId::RewardBlockSeen, wallId),
                                      EventId::Block(), wallId, EventId::Wall, eventId, EventId::Click, true);
        }
        case MiningPopupActionState::Buy: return SendWallEvent(*block, eventId, EventId::Complete);
        case MiningPopupActionState::Reward: return SendWallEvent(*block, EventId::Reward, EventId::Complete);
        case MiningPopupActionState::HideOnly:
        case MiningPopupActionState::NoThanks: return;
    }
    // Reached only by a value outside the enum, since each case above returns.
    throw std::out_of_range("state");
}

}  // namespace game
