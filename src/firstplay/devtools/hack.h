#pragma once

#include "engine/core/event.h"
#include "foundation/core/singleton.h"

namespace game {

/// The developers' cheats.
class Hack : public KelvoStudio::Singleton<Hack> {
public:
    inline static engine::Event<> OnHackTrigger;
    inline static engine::Event<> OnBlockToggleTrigger;
    inline static engine::Event<> OnInfinitePowerClicked;
    inline static engine::Event<> OnSpawnRatClicked;
    inline static engine::Event<> OnClaimRoom;
    inline static engine::Event<> OnClearRoom;
    inline static engine::Event<> LoseGamblingAlways;
};

}  // namespace game
