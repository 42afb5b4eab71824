#pragma once

#include <string>

#include "engine/data/ordered_map.h"
#include "engine/world/component.h"

namespace game {

class AppearanceAttributeGroup;
class CharacterBrainBase;

/// Dresses the opponent as the fighter whom the player is about to meet, so that every named opponent keeps his own
/// look. It must start after the slap manager has taken over the record and before the arena's fight loads its
/// fighters (its execution order says so). A fighter without a look of his own keeps the group the brain was
/// authored with, which dresses him at random.
class SlapOpponentLook : public engine::Component {
public:
    /// Before the arena's fight handler.
    static constexpr int kOrder = -10;

    SlapOpponentLook() { executionOrder = kOrder; }

    // Authored.
    engine::Ref<CharacterBrainBase> brain;
    /// By the fighter's name in the league.
    engine::OrderedMap<std::string, engine::Ref<AppearanceAttributeGroup>> looks;

    /// The name of the opponent of the current league.
    static std::string CurrentOpponentName();

private:
    void OnStart() override;
};

}  // namespace game
