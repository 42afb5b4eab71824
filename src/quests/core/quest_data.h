#pragma once

#include "quests/core/quest_type.h"

namespace engine {
class FieldList;
}

namespace game {

/// The saved progress of one of the day's quests.
struct QuestData {
    QuestType questType = QuestType::None;
    int moneyReward = 0;
    int expReward = 0;
    int count = 0;  // Units still to do.
    int maxCount = 0;
    bool isComplete = false;
    int index = 0;         // Its place in the day.
    float progresion = 0;  // The share done. Saved files spell it this way.

    QuestData() = default;
    QuestData(QuestType type, int money, int experience, int units, bool complete, int dayIndex);

    /// Books `value` more units as done.
    void UpdateProgression(int value);
    /// A share as analytics count it: in units for laundry and food, else in percent.
    int GetIntegerProgressValue(float ratio) const;
    int CountProgress(float ratio) const;
    static int RatioProgress(float ratio);
    void Fields(engine::FieldList& f);
};

}  // namespace game
