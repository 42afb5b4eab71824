/*
 * Takes an item through its pickup: a jump to the target, then the sound, the credit and the end
 * of the object.
 */
#include "idle/economy/world_resource_item.h"

#include "engine/engine.h"
#include "foundation/settings/game_settings.h"
#include "foundation/timers/k_tween.h"
#include "idle/economy/currency.h"
#include "idle/economy/idle_inventory.h"
#include "idle/economy/resource_item.h"
#include "presentation/audio/sound_manager.h"

namespace game {

const std::string& WorldResourceItem::Id() const { return item->currency->id; }

bool WorldResourceItem::Pickable() const { return item->pickable && CanCollect(); }

void WorldResourceItem::Pick(engine::Transform& target) {
    // Set before the flight, so that CanCollect is false at once and no caller that checks it
    // picks the item again on its way.
    _collectedOnce = true;
    GetTransform().SetParent(&target);
    const CustomSettings& settings = GameSettings::Current()->customSettings;
    KTween::DoGlobalJump(GetTransform(), target, settings.pickDuration, settings.pickJumpPower,
                         [self = engine::Ref<WorldResourceItem>(this)] { self->OnPicked(); });
}

void WorldResourceItem::OnPicked() {
    SoundManager::Instance()->PlaySound(pickSoundId);
    // The worth is read on landing, not when the flight starts.
    IdleInventory::EarnCurrency(item->Value(), item->currency);
    engine::Destroy(GetObject());
}

}  // namespace game
