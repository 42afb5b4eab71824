#pragma once

#include "foundation/core/singleton.h"
#include "prison/rooms/prison_room_data.h"

namespace game {

/// Checks the remote sections that the game cannot do without, and stands in for those that are not usable.
class CustomRemoteDataManager : public KelvoStudio::Singleton<CustomRemoteDataManager> {
public:
    // Authored.
    RoomDataCollection roomDataCollection;

    /// The number of prison rooms.
    static int Count() { return 6; }
    const PrisonRoomData& GetPrisonRoomData(int index) const;
    static void ValidateInfirmaryLevelData();

private:
    void OnStart() override { ValidateInfirmaryLevelData(); }
};

}  // namespace game
