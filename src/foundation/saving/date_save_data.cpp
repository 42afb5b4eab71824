/*
 * Keeps a count and a date for something that repeats after some hours; the methods that change
 * them end with the derived type's Save, and the readiness and target checks rest on
 * DateExtensions.
 */
#include "foundation/saving/date_save_data.h"

#include "engine/data/json.h"
#include "foundation/extensions/date_extensions.h"

namespace game {

void DateSaveData::Claim() {
    ++completeCount;
    lastCompleteDate = engine::DateTime::Now();
    Save();
}

void DateSaveData::Reset() {
    // With a count of 0, IsReady holds whatever the date is.
    completeCount = 0;
    lastCompleteDate = engine::DateTime::Now();
    Save();
}

void DateSaveData::AddHours(int hours) {
    lastCompleteDate = lastCompleteDate.AddHours(hours);
    Save();
}

void DateSaveData::SetRemainingSeconds(int hours, int amount) {
    lastCompleteDate = DateExtensions::SetRemainingSeconds(hours, amount);
    Save();
}

bool DateSaveData::IsMoreThanHours(int hours) const { return DateExtensions::IsMoreThanHours(hours, lastCompleteDate); }

engine::DateTime DateSaveData::TargetDate() const { return DateExtensions::TargetDate(NextHours()); }

void DateSaveData::Fields(engine::FieldList& f) {
    f("completeCount", completeCount);
    f("lastCompleteDate", lastCompleteDate);
}

}  // namespace game
