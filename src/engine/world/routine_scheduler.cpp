/*
 * Runs started coroutines one step at a time, from one wait to the next. Step makes an entry
 * current and resumes it; a co_await on a Wait comes back through Suspend, which records in that
 * entry what it waits for. The resume passes then step the entries that are due, and those that
 * are over stay listed until DropStopped.
 */
#include "engine/world/routine_scheduler.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/world/scene_object.h"
#include "engine/world/world.h"

namespace engine {
namespace {

double ClockOf(const Wait& wait) { return wait.kind == Wait::Kind::RealSeconds ? Time::RealNow() : Time::Now(); }

}  // namespace

void Wait::await_suspend(std::coroutine_handle<> waiting) const {
    World::Get<RoutineScheduler>().Suspend(*this, waiting);
}

RoutineHandle::operator bool() const { return _id != 0 && World::Get<RoutineScheduler>().IsRunning(_id); }

Wait RoutineHandle::operator co_await() const {
    return {Wait::Kind::Finished, 0, [](uint64_t id) { return !World::Get<RoutineScheduler>().IsRunning(id); }, _id};
}

// StopAllRoutines raises the owner's epoch, so a routine started at epoch 3 is over once the
// owner's reads 4.
bool RoutineScheduler::Entry::IsOver() const { return stopped || !owner || owner->_routineEpoch != epoch; }

bool RoutineScheduler::Entry::IsDue() const {
    switch (wait.kind) {
        case Wait::Kind::Seconds:
        case Wait::Kind::RealSeconds:
            // The frame test holds back even a wait of 0: begun in frame 10, it ends in frame 11
            // at the earliest.
            return Time::Frame() > waitFrame && Time::HasElapsed(ClockOf(wait) - waitBegan, wait.seconds);
        case Wait::Kind::Finished: return wait.isOver(wait.id);
        default: return true;
    }
}

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine) {
    if (!owner.GetObject().ActiveInHierarchy() || owner._dying) {
        Log::Warning("{}: a routine cannot start on an inactive object; activate it first", owner.LogName());
        return {};
    }
    // Taken first, because moving the routine into the entry empties its _frame.
    const std::coroutine_handle<> first = routine._frame;
    Entry& entry = *_entries.emplace_back(new Entry{
        .id = ++_lastId, .owner = owner, .epoch = owner._routineEpoch, .routine = std::move(routine), .next = first});
    Step(entry);
    return entry.IsOver() ? RoutineHandle() : RoutineHandle(entry.id);
}

void RoutineScheduler::Stop(RoutineHandle routine) {
    if (Entry* entry = Find(routine._id)) entry->stopped = true;
}

bool RoutineScheduler::IsRunning(uint64_t id) const {
    const Entry* entry = Find(id);
    return entry && !entry->IsOver();
}

void RoutineScheduler::Suspend(const Wait& wait, std::coroutine_handle<> waiting) {
    _current->wait = wait;
    _current->waitBegan = ClockOf(wait);
    _current->waitFrame = Time::Frame();
    _current->next = waiting;
}

template <class Filter>
void RoutineScheduler::ResumeIf(Filter filter) {
    // Routines started during the pass wait for the next one.
    const size_t count = _entries.size();
    for (size_t i = 0; i < count; ++i) {
        // Step may grow _entries, but each entry has its own allocation, so this reference
        // outlasts a move of the list.
        Entry& entry = *_entries[i];
        if (filter(entry.wait.kind) && entry.IsDue() && !entry.IsOver()) Step(entry);
    }
}

void RoutineScheduler::ResumeFrameWaits() {
    DropStopped();
    ResumeIf([](Wait::Kind kind) { return kind != Wait::Kind::EndOfFrame && kind != Wait::Kind::PhysicsStep; });
}

void RoutineScheduler::Resume(Wait::Kind kind) {
    ResumeIf([kind](Wait::Kind waitingFor) { return waitingFor == kind; });
}

void RoutineScheduler::DropStopped() {
    std::erase_if(_entries, [](const auto& entry) { return entry->IsOver(); });
}

RoutineScheduler::Entry* RoutineScheduler::Find(uint64_t id) const {
    // Ids only grow and erasing keeps the order, so the list stays sorted for this binary search.
    const auto found = std::ranges::lower_bound(_entries, id, {}, &Entry::id);
    return found != _entries.end() && (*found)->id == id ? found->get() : nullptr;
}

void RoutineScheduler::Step(Entry& entry) {
    // A routine can start another while it runs; restoring the outer entry lets its next wait be
    // recorded in the right place.
    Entry* const outer = std::exchange(_current, &entry);
    entry.next.resume();
    _current = outer;
    if (!entry.routine._frame.done()) return;
    entry.stopped = true;
    // Rethrows what the routine threw, now that it is marked as over.
    Guarded(entry.owner, [&] { entry.routine.await_resume(); });
}

}  // namespace engine
