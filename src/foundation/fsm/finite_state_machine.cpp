/*
 * Runs a state machine whose states come from an enum and whose behaviour comes from operations
 * registered by name. Initialisation creates a state for each entry, binds its hooks and enters
 * the first state; transitions are added afterwards. A change is checked against the source
 * state's list, then runs the exit hook, the enter hook and the switch of the current state, in
 * that order. Refusals are reported by a false result, often with a log line.
 */
#include "foundation/fsm/finite_state_machine.h"

#include <algorithm>

#include "engine/core/fault.h"
#include "engine/core/log.h"
#include "engine/core/type_name.h"

namespace game {

using engine::Log;

bool FiniteStateMachine::Initialized() const {
    if (_initialized) return true;

    Log::Error("{}: FiniteStateMachine is not initialized. You need to call InitializeFiniteStateMachine().",
               TypeName());
    return false;
}

void FiniteStateMachine::Initialize(std::span<const engine::EnumEntry> entries, StateName initialState, bool debug) {
    if (_initialized) return Log::Error("The FiniteStateMachine component on {} is already initialized.", TypeName());

    // Raised before the loop because CreateNewState refuses to work while the flag is down. The
    // entries must be stored first as well, since NameOf reads them to build the hook names.
    _initialized = true;
    _entries = entries;
    for (const engine::EnumEntry& entry : entries) _initialized = CreateNewState(StateName(entry.value));

    _currentState = &_states.at(initialState);
    _debugMode = debug;
    // There is no earlier state yet, so the hook receives the initial state itself as the previous
    // one.
    _currentState->enterMethod(initialState);
    if (_debugMode) Log::Info("FiniteStateMachine : {} initialized with {} state.", TypeName(), NameOf(initialState));
}

bool FiniteStateMachine::CreateNewState(StateName newState) {
    if (!Initialized()) return false;

    const std::string name = NameOf(newState);
    if (_states.contains(newState)) {
        Log::Info("State {} is already registered in {}.", name, TypeName());
        return false;
    }
    State& state = _states[newState];
    state.name = newState;
    // Hooks are found by joining a prefix and the state's name, such as "EnterWalk". They are
    // looked up once and stored in the state, so an operation registered later under that name is
    // not picked up.
    state.enterMethod = GetMethodInfo("Enter" + name);
    state.tickMethod = GetMethodInfo("Tick" + name);
    state.physicsTickMethod = GetMethodInfo("PhysicsTick" + name);
    state.afterTickMethod = GetMethodInfo("AfterTick" + name);
    state.exitMethod = GetMethodInfo("Exit" + name);
    return true;
}

bool FiniteStateMachine::AddTransitionsToState(StateName sourceState, const std::vector<StateName>& transitions,
                                               bool forceTransition) {
    if (!Initialized() || !_states.contains(sourceState)) return false;

    State& source = _states.at(sourceState);
    // The flag belongs to the whole source state, and the latest call decides it, not the
    // transitions passed with it.
    source.forceTransition = forceTransition;
    for (const StateName target : transitions) {
        // A repeated target is logged and skipped; the remaining ones are still added and the call
        // still returns true.
        if (std::ranges::count(source.transitions, target) == 0) {
            source.transitions.push_back(target);
            continue;
        }
        Log::Error("State: {} already contains a transition for {} in {}.", NameOf(sourceState), NameOf(target),
                   TypeName());
    }
    return true;
}

bool FiniteStateMachine::IsLegalTransition(StateName fromState, StateName toState) const {
    if (!Initialized() || !_states.contains(fromState) || !_states.contains(toState)) return false;

    const State& source = _states.at(fromState);
    // A forced source may go to any registered state, whether listed or not.
    return source.forceTransition || std::ranges::count(source.transitions, toState) > 0;
}

bool FiniteStateMachine::ChangeCurrentState(StateName newState, bool forceTransition) {
    if (!Initialized()) return false;

    const StateName oldState = CurrentState();
    const std::string from = NameOf(oldState);
    const std::string to = NameOf(newState);
    // An exit or enter hook that asks for another change is refused here. A nested change would
    // otherwise be overwritten when the outer one sets the current state.
    if (_inTransition) {
        if (_debugMode) Log::Warning("{} requests transition to state {} when still transitioning.", TypeName(), to);
        return false;
    }
    if (!forceTransition && !IsLegalTransition(oldState, newState)) {
        Log::Error("{} requests transition: {} -> {} is not a defined transition.", TypeName(), from, to);
        return false;
    }
    if (_debugMode) Log::Info("{} transition: {} -> {}.", TypeName(), from, to);
    // Forcing a change skips the transition list, but the target must still be registered.
    if (!_currentState || !_states.contains(newState)) {
        Log::Error("{} cannot finalize transition; source or target state is null.", TypeName());
        return false;
    }

    State& next = _states.at(newState);
    _inTransition = true;
    // The exit hook is told where the machine is going, the enter hook where it came from.
    engine::Guarded(this, [&] { _currentState->exitMethod(newState); });
    engine::Guarded(this, [&] { next.enterMethod(oldState); });
    // Moved only after both hooks, so the old state is still current while the enter hook runs.
    _currentState = &next;
    _inTransition = false;
    return true;
}

FiniteStateMachine::Operation FiniteStateMachine::GetMethodInfo(const std::string& name) const {
    const auto found = _operations.find(name);
    // A missing operation becomes one that does nothing, so hooks are optional and callers need no
    // test. A misspelt name is therefore silent.
    return found != _operations.end() ? found->second : [](StateName) {};
}

void FiniteStateMachine::Tick(Operation State::*method) const {
    // The member pointer selects which hook to run, and the hook receives its own state. Before
    // initialisation there is no current state and nothing happens.
    if (_currentState) (_currentState->*method)(_currentState->name);
}

std::string FiniteStateMachine::NameOf(StateName state) const {
    const std::string_view name = engine::FindEnumName(_entries, state.value);
    // A value without a name is shown as its number, which then also forms its hook names, such as
    // "Enter7".
    return name.empty() ? std::to_string(state.value) : std::string(name);
}

std::string FiniteStateMachine::TypeName() const { return engine::TypeName(typeid(*this)); }

}  // namespace game
