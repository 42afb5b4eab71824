#pragma once

#include <functional>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "engine/data/enum_names.h"
#include "engine/world/component.h"

namespace game {

/// Base of a component that is driven by an enumeration of states. It exposes operations named Enter<State>,
/// Tick<State>, PhysicsTick<State>, AfterTick<State> and Exit<State>; a state needs none of them.
class FiniteStateMachine : public engine::Component {
public:
    /// A value of the machine's enumeration.
    struct StateName {
        template <class E>
        requires std::is_enum_v<E> StateName(E state) : value(static_cast<int>(state)) {}
        explicit StateName(int number = 0) : value(number) {}

        template <class E>
        requires std::is_enum_v<E>
        operator E() const { return static_cast<E>(value); }
        auto operator<=>(const StateName&) const = default;

        int value;
    };

    StateName CurrentState() const { return _currentState ? _currentState->name : StateName(); }
    /// Logs an error when it is not.
    bool Initialized() const;

    bool CreateNewState(StateName newState);
    /// With `forceTransition`, any state may follow the source.
    bool AddTransitionsToState(StateName sourceState, const std::vector<StateName>& transitions,
                               bool forceTransition = false);
    bool IsLegalTransition(StateName fromState, StateName toState) const;
    /// Refused from inside an enter or exit operation.
    bool ChangeCurrentState(StateName newState, bool forceTransition = false);

protected:
    /// Makes an operation findable by name; do so before initialising. An enter operation may take the previous
    /// state, and an exit operation the next one.
    template <class Callback>
    void Expose(std::string name, Callback callback) {
        if constexpr (std::is_invocable_v<Callback>) {
            _operations[std::move(name)] = [callback](StateName) { callback(); };
        } else {
            _operations[std::move(name)] = callback;
        }
    }

    template <class E>
    void InitializeFiniteStateMachine(E initialState, bool debug = false) {
        Initialize(engine::EnumEntries<E>(), initialState, debug);
    }

    void OnFrame() override { Tick(&State::tickMethod); }
    void OnPhysicsStep() override { Tick(&State::physicsTickMethod); }
    void OnAfterFrame() override { Tick(&State::afterTickMethod); }

private:
    using Operation = std::function<void(StateName)>;

    struct State {
        StateName name;
        Operation enterMethod, tickMethod, physicsTickMethod, afterTickMethod, exitMethod;
        bool forceTransition = false;
        std::vector<StateName> transitions;
    };

    void Initialize(std::span<const engine::EnumEntry> entries, StateName initialState, bool debug);
    Operation GetMethodInfo(const std::string& name) const;
    void Tick(Operation State::*method) const;
    std::string NameOf(StateName state) const;
    std::string TypeName() const;

    std::map<std::string, Operation> _operations;
    std::span<const engine::EnumEntry> _entries;
    std::map<StateName, State> _states;
    State* _currentState = nullptr;
    bool _inTransition = false;
    bool _initialized = false;
    bool _debugMode = false;
};

}  // namespace game
