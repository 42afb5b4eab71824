#pragma once

#include "foundation/saving/date_save_data.h"

namespace game {

/// How many daily trainings the player has done, and when the last. It saves itself into the player record.
struct QuestSaveData : DateSaveData {
    using DateSaveData::DateSaveData;

    void Save() override;
    int NextHours() const override;
};

}  // namespace game
