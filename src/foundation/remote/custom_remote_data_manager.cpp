/*
 * Serves prison rooms from the remote list when it is valid for the room count, else from the
 * authored one, never mixing the two; it also has the infirmary data validated.
 */
#include "foundation/remote/custom_remote_data_manager.h"

#include "foundation/remote/remote_manager.h"

namespace game {

const PrisonRoomData& CustomRemoteDataManager::GetPrisonRoomData(int index) const {
    const RoomDataCollection& remote = RemoteManager::Config().roomDataCollection;
    return (remote.IsValid(Count()) ? remote : roomDataCollection).DataList().at(index);
}

void CustomRemoteDataManager::ValidateInfirmaryLevelData() { RemoteManager::Config().infirmaryLevelData.Validate(); }

}  // namespace game
