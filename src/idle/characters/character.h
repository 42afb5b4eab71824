#pragma once

#include "engine/world/component.h"

namespace game {

class IdleStack;

enum class CharacterType { Player, AI, Customer };

/// What zones know of a character: its kind, and whether it stands still. It sits on the collider's own object.
class Character : public engine::Component {
public:
    /// Raised with the new stopped state, before it is stored.
    inline static engine::Event<Character&, bool> onCharacterMovementChanged;

    // Authored.
    /// Where money flies from while the character pays; optional.
    engine::Ref<IdleStack> moneyStacker;
    CharacterType characterType = CharacterType::Player;

    bool IsCharacterInputStopped() const { return _isCharacterInputStopped; }

    void SetCharacterInputStop(bool state) {
        if (state != _isCharacterInputStopped) onCharacterMovementChanged.Raise(*this, state);
        _isCharacterInputStopped = state;
    }

private:
    bool _isCharacterInputStopped = false;
};

}  // namespace game
