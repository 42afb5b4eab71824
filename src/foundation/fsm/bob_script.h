#pragma once

#include <set>

#include "engine/input/input.h"
#include "foundation/fsm/finite_state_machine.h"

namespace game {

enum class BobStates { Start, Walk, Run, Attack, Die, Pause };

/// An example of a FiniteStateMachine, steered by keys: (W)alk, (R)un, (A)ttack, (P)ause, (D)ie and (S)tart again.
class BobScript : public FiniteStateMachine {
private:
    void OnCreate() override;
    void OnFrame() override;
    void ExposeOperations();
    void TickAttack();
    bool WasPressed(engine::Key key);

    float _timer = 0;
    BobStates _previousState = BobStates::Start;
    std::set<engine::Key> _heldKeys;
};

}  // namespace game
