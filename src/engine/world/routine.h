#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

namespace engine {

/// What a routine is waiting for. Make one with the functions below and co_await it.
struct Wait {
    enum class Kind { Seconds, RealSeconds, EndOfFrame, PhysicsStep, Finished };

    Kind kind = Kind::Seconds;
    double seconds = 0;
    /// For Finished: whether the routine or tween with this id is over.
    bool (*isOver)(uint64_t id) = nullptr;
    uint64_t id = 0;

    bool await_ready() const { return kind == Kind::Finished && isOver(id); }
    void await_suspend(std::coroutine_handle<> waiting) const;
    void await_resume() const {}
};

/// A wait of 0 or less ends in the next frame.
inline Wait Seconds(double seconds) { return {Wait::Kind::Seconds, seconds}; }
inline Wait RealSeconds(double seconds) { return {Wait::Kind::RealSeconds, seconds}; }
inline Wait NextFrame() { return Seconds(0); }
inline Wait EndOfFrame() { return {Wait::Kind::EndOfFrame}; }
inline Wait PhysicsStep() { return {Wait::Kind::PhysicsStep}; }

/// A started routine. It tests true while the routine runs; awaiting it waits for its end.
class RoutineHandle {
public:
    RoutineHandle() = default;

    explicit operator bool() const;
    bool operator==(const RoutineHandle&) const = default;
    Wait operator co_await() const;

private:
    friend class RoutineScheduler;

    explicit RoutineHandle(uint64_t id) : _id(id) {}

    uint64_t _id = 0;
};

/// The return type of a function that waits. Hand it to Component::StartRoutine, or co_await it from another
/// routine to run it as a part of that one. It takes its parameters by value and is never a capturing lambda.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        struct ResumeCaller {
            bool await_ready() const noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> done) const noexcept {
                return done.promise().caller;
            }
            void await_resume() const noexcept {}
        };

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        ResumeCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr error;
    };

    Routine(Routine&& other) noexcept : _frame(std::exchange(other._frame, {})) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine() {
        if (_frame) _frame.destroy();
    }

    bool await_ready() const { return false; }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> caller) {
        _frame.promise().caller = caller;
        return _frame;
    }
    void await_resume() const {
        if (_frame.promise().error) std::rethrow_exception(_frame.promise().error);
    }

private:
    friend class RoutineScheduler;

    explicit Routine(std::coroutine_handle<promise_type> frame) : _frame(frame) {}

    std::coroutine_handle<promise_type> _frame;
};

}  // namespace engine
