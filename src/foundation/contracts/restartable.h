#pragma once

namespace game {

class PrisonRoom;

/// Something that goes back to its start when the player is put back in a cell.
class IRestartable {
public:
    virtual ~IRestartable() = default;

    virtual void OnRestart(PrisonRoom& prisonRoom) = 0;
};

}  // namespace game
