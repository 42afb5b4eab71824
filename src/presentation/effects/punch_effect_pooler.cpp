/*
 * Fills a random pool with six sound names when the singleton registers, then plays one drawn name
 * per call at the given volume.
 */
#include "presentation/effects/punch_effect_pooler.h"

#include "presentation/audio/sound_manager.h"

namespace game {

void PunchEffectPooler::RegisterInstance() {
    Singleton::RegisterInstance();
    for (const char* name : {"punch_1", "punch_2", "punch_3", "punch_4", "punch_5", "punch_6"}) _pool.AddItem(1, name);
}

void PunchEffectPooler::PlayPunchEffect(float volume) {
    SoundManager::Instance()->PlaySound(_pool.GetRandomItem(), volume);
}

}  // namespace game
