#pragma once

#include "engine/world/component.h"
#include "prison/fights/fight_group.h"
#include "prison/rooms/prison_room_data.h"

namespace engine {
class Button;
}

namespace game {

/// The part of the fighter popup in which the player rolls dice for a cell.
class DiceRollPanel : public engine::Component {
public:
    // Authored.
    /// The popup's dice button.
    engine::Ref<engine::Button> activateButton;

    void Init() {}
    void LoadData(const PrisonRoomData& data, engine::Ref<FightGroup> fightGroup) {
        _data = data;
        _fightGroup = fightGroup;
    }

private:
    PrisonRoomData _data;
    engine::Ref<FightGroup> _fightGroup;
};

}  // namespace game
