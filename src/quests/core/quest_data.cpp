/*
 * Keeps the arithmetic of a quest record: units are booked against the count still to do, and a
 * share of the quest is turned into the whole number that QuestEventHandler compares with its
 * milestones. UpdateProgression changes the record itself, while the integer conversions work on
 * the ratio handed in and do not read progresion.
 */
#include "quests/core/quest_data.h"

#include <cmath>
#include <stdexcept>

#include "engine/data/json.h"
#include "engine/math/math.h"

namespace game {
namespace {

/// Truncates, but lets a product that is whole except for rounding error count as whole.
int WholePart(int total, float ratio) {
    const double product = static_cast<double>(total) * ratio;
    // 0.29f times 100 comes to about 28.9999992, and the nudge of 0.0001 lifts it past 29 before
    // truncation. copysign pushes a negative product away from zero in the same way.
    return engine::TruncateToInt(product + std::copysign(total * 1e-6, product));
}

}  // namespace

QuestData::QuestData(QuestType type, int money, int experience, int units, bool complete, int dayIndex)
    : questType(type),
      moneyReward(money),
      expReward(experience),
      count(units),
      maxCount(units),
      isComplete(complete),
      index(dayIndex) {}

void QuestData::UpdateProgression(int value) {
    count -= value;
    // With maxCount 8 and count 6, booking 2 leaves 4 and a share of 0.5. A quest without units
    // counts as fully done, which also avoids a division by zero.
    progresion = maxCount > 0 ? 1 - static_cast<float>(count) / static_cast<float>(maxCount) : 1;
    if (count <= 0) isComplete = true;
}

int QuestData::GetIntegerProgressValue(float ratio) const {
    // Half of 8 clothes gives 4, while half of a mopping quest gives 50.
    switch (questType) {
        case QuestType::None: return 0;
        case QuestType::WashClothes:
        case QuestType::Food:
        case QuestType::IronClothes: return CountProgress(ratio);
        case QuestType::Mop:
        case QuestType::StealCurrency:
        case QuestType::Mine:
        case QuestType::Infirmary:
        case QuestType::Gym: return RatioProgress(ratio);
    }
    throw std::out_of_range("questType is out of range");
}

int QuestData::CountProgress(float ratio) const { return WholePart(maxCount, ratio); }
int QuestData::RatioProgress(float ratio) { return WholePart(100, ratio); }

void QuestData::Fields(engine::FieldList& f) {
    f("questType", questType);
    f("moneyReward", moneyReward);
    f("expReward", expReward);
    f("count", count);
    f("maxCount", maxCount);
    f("isComplete", isComplete);
    f("index", index);
    f("progresion", progresion);
}

}  // namespace game
