#pragma once

#include <memory>
#include <vector>

#include "engine/world/component.h"
#include "engine/world/system.h"

namespace engine {

/// Resumes waiting routines, in the order in which they were started. Internal to the engine.
class RoutineScheduler : public System {
public:
    RoutineHandle Start(Component& owner, Routine routine);
    void Stop(RoutineHandle routine);
    bool IsRunning(uint64_t id) const;

    /// Records what the routine that is running now has begun to wait for.
    void Suspend(const Wait& wait, std::coroutine_handle<> waiting);

    void ResumeFrameWaits();
    /// Resumes the routines whose wait of this kind is over.
    void Resume(Wait::Kind kind);
    /// Frees stopped routines. Only while none is running.
    void DropStopped();

private:
    struct Entry {
        Wait wait;
        double waitBegan = 0;
        int64_t waitFrame = 0;
        uint64_t id;
        Ref<Component> owner;
        uint32_t epoch;
        bool stopped = false;
        Routine routine;
        /// The innermost of the routines that await each other.
        std::coroutine_handle<> next;

        bool IsOver() const;
        bool IsDue() const;
    };

    Entry* Find(uint64_t id) const;
    void Step(Entry& entry);
    template <class Filter>
    void ResumeIf(Filter filter);

    std::vector<std::unique_ptr<Entry>> _entries;
    Entry* _current = nullptr;
    uint64_t _lastId = 0;
};

}  // namespace engine
