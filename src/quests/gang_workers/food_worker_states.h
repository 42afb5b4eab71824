#pragma once

namespace game {

/// What a canteen worker is about, chosen again after every frame.
enum class FoodWorkerStates {
    TakeFood = 0,
    DropFood = 1,
    TakeDirtyPlate = 2,
    DropDirtyPlate = 3,
    DropTrash = 4,
    StayOnIdlePoint = 5
};

}  // namespace game
