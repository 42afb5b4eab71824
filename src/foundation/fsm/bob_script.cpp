/*
 * Drives a small state machine from the keyboard. On creation it registers operations under names
 * made of a hook and a state, initialises the machine and then fills in the allowed transitions.
 * Each frame runs the base class first and then turns fresh key presses into requests. An attack
 * ends itself by returning to the state it came from.
 */
#include "foundation/fsm/bob_script.h"

#include "engine/engine.h"

namespace game {
namespace {

using enum BobStates;
using engine::Key;
using engine::Log;

constexpr float kAttackDuration = 1;

auto Say(const char* line) {
    // The lambda keeps the pointer and not a copy, so the line must outlive it, as a string
    // literal does.
    return [line] { Log::Info("{}", line); };
}

}  // namespace

void BobScript::OnCreate() {
    // Must come before the initialisation, which looks the operations up by name and at once runs
    // the one for entering Start.
    ExposeOperations();
    InitializeFiniteStateMachine(Start);
    // Transitions can be added only after the initialisation, as AddTransitionsToState refuses
    // before it.
    AddTransitionsToState(Start, {Walk});
    AddTransitionsToState(Walk, {Run, Attack, Pause, Die});
    AddTransitionsToState(Run, {Walk, Attack, Pause, Die});
    // Walk, Run and Pause can lead into Attack, so all three must be listed here for TickAttack to
    // return to them.
    AddTransitionsToState(Attack, {Walk, Run, Pause, Die});
    AddTransitionsToState(Pause, {Walk, Attack, Run});
    AddTransitionsToState(Die, {Start});
}

void BobScript::ExposeOperations() {
    Expose("EnterStart", [](BobStates previous) {
        if (previous == Die) Log::Info("I am back from the dead");
        Log::Info("Starting Bob");
    });
    Expose("EnterWalk", Say("Setting walk"));
    Expose("TickWalk", Say("I am walking"));
    Expose("PhysicsTickWalk", Say("Physics calculations also"));
    Expose("EnterRun", Say("EnterRun"));
    Expose("TickRun", Say("I am running"));
    Expose("EnterAttack", [this](BobStates previous) {
        _previousState = previous;
        _timer = 0;
    });
    Expose("TickAttack", [this] { TickAttack(); });
    Expose("EnterPause", [this](BobStates previous) { _previousState = previous; });
    Expose("TickDie", Say("I am so dead right now"));
}

void BobScript::OnFrame() {
    FiniteStateMachine::OnFrame();
    // WasPressed stands first because it also updates the held keys. Behind the state test it
    // would be skipped in other states and miss a press or release.
    if (WasPressed(Key::S) && CurrentState() == StateName(Die)) ChangeCurrentState(Start);
    if (WasPressed(Key::P) && CurrentState() != StateName(Pause)) ChangeCurrentState(Pause);
    // From here on the transition table decides, and a request it does not allow is logged and
    // refused.
    if (WasPressed(Key::W)) ChangeCurrentState(Walk);
    if (WasPressed(Key::A)) ChangeCurrentState(Attack);
    if (WasPressed(Key::R)) ChangeCurrentState(Run);
    if (WasPressed(Key::D)) ChangeCurrentState(Die);
}

void BobScript::TickAttack() {
    Log::Info("I am attacking");
    _timer += engine::Time::Delta();
    if (_timer >= kAttackDuration) ChangeCurrentState(_previousState);
}

bool BobScript::WasPressed(Key key) {
    // The insertion succeeds only in the first frame of a press; while the key stays down it is
    // already in the set.
    if (engine::input::IsKeyHeld(key)) return _heldKeys.insert(key).second;

    _heldKeys.erase(key);
    return false;
}

}  // namespace game
