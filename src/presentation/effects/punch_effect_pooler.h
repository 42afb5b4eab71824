#pragma once

#include <string>

#include "foundation/collections/random_pooler.h"
#include "foundation/core/singleton.h"

namespace game {

/// Plays one of the punch sounds at random.
class PunchEffectPooler : public KelvoStudio::Singleton<PunchEffectPooler> {
public:
    /// A negative volume means the sound's own.
    void PlayPunchEffect(float volume);

private:
    void RegisterInstance() override;

    RandomPooler<std::string> _pool;
};

}  // namespace game
