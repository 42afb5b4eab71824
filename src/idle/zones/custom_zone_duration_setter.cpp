/*
 * Copies one of two remotely configured durations into a zone's actionStartDuration, when it is
 * enabled and again at each update of the listened state.
 */
#include "idle/zones/custom_zone_duration_setter.h"

#include "foundation/remote/prison_remote_config.h"
#include "foundation/remote/remote_manager.h"
#include "foundation/states/game_state_listener.h"
#include "idle/zones/zone.h"

namespace game {

void CustomZoneDurationSetter::LoadZoneDuration() {
    const CustomZoneDurationData& durations = RemoteManager::Config().customZoneDurationData;
    zone->actionStartDuration = moppingListener->IsStateActive() ? durations.mopping : durations.walking;
}

void CustomZoneDurationSetter::OnEnable() {
    moppingListener->onStateUpdated.Add(this, &CustomZoneDurationSetter::LoadZoneDuration);
    // Does not wait for an update, so the present state counts from the start.
    LoadZoneDuration();
}

void CustomZoneDurationSetter::OnDisable() {
    if (moppingListener) moppingListener->onStateUpdated.RemoveAll(this);
}

}  // namespace game
