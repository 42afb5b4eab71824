#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "engine/world/routine.h"

namespace platform {

enum class TaskStatus { Pending, Completed, Cancelled, Failed };

/// A result that arrives later, on the main thread. Copies share it, and the first ending holds.
///
///     const auto task = Orbisk::GetAvatars();
///     co_await task.Wait();
///     if (task.Succeeded()) Show(task.Result());
template <class T = std::monostate>
class Task {
public:
    using Continuation = std::function<void(const Task&)>;

    TaskStatus Status() const { return _state->status; }
    bool IsDone() const { return Status() != TaskStatus::Pending; }
    bool Succeeded() const { return Status() == TaskStatus::Completed; }
    const std::string& Error() const { return _state->error; }

    /// Throws the task's error unless it succeeded.
    const T& Result() const {
        if (!Succeeded()) throw std::runtime_error(Error().empty() ? "The task has no result." : Error());
        return *_state->result;
    }

    /// Runs the continuation when the task ends, or at once if it has.
    void Then(Continuation continuation) const {
        if (IsDone()) return continuation(*this);
        _state->continuations.push_back(std::move(continuation));
    }

    engine::Routine Wait() const { return WaitFor(*this); }

    void Complete(T result = T()) const { End(TaskStatus::Completed, std::move(result), {}); }
    void Fail(std::string error) const { End(TaskStatus::Failed, std::nullopt, std::move(error)); }
    void Cancel() const { End(TaskStatus::Cancelled, std::nullopt, {}); }

private:
    struct State {
        TaskStatus status = TaskStatus::Pending;
        std::optional<T> result;
        std::string error;
        std::vector<Continuation> continuations;
    };

    static engine::Routine WaitFor(Task task) {
        while (!task.IsDone()) co_await engine::NextFrame();
    }

    void End(TaskStatus status, std::optional<T> result, std::string error) const {
        if (IsDone()) return;
        _state->status = status;
        _state->result = std::move(result);
        _state->error = std::move(error);
        for (const Continuation& continuation : std::exchange(_state->continuations, {})) continuation(*this);
    }

    std::shared_ptr<State> _state = std::make_shared<State>();
};

}  // namespace platform
