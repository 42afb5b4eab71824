#pragma once

#include "engine/data/date_time.h"

namespace engine {
class FieldList;
}

namespace game {

/// How often something that repeats by the local clock has been completed, and when last. Every change is saved.
struct DateSaveData {
    int completeCount = 0;
    engine::DateTime lastCompleteDate = engine::DateTime::Now();

    DateSaveData() = default;
    DateSaveData(int count, engine::DateTime date) : completeCount(count), lastCompleteDate(date) {}
    DateSaveData(const DateSaveData&) = default;
    DateSaveData& operator=(const DateSaveData&) = default;
    virtual ~DateSaveData() = default;

    virtual void Save() = 0;
    /// The hours between two completions.
    virtual int NextHours() const = 0;

    void Claim();
    void Reset();
    void AddHours(int hours);
    /// Dates the last completion `hours` + 1 hours back, less `amount` seconds.
    void SetRemainingSeconds(int hours, int amount);

    bool IsMoreThanHours(int hours) const;
    bool IsReady(int hours) const { return completeCount == 0 || IsMoreThanHours(hours); }
    engine::DateTime TargetDate() const;
    void Fields(engine::FieldList& f);
};

}  // namespace game
