#pragma once

#include <string_view>
#include <vector>

#include "foundation/states/game_state_invoker.h"
#include "foundation/states/game_state_listener.h"

/// The game's flags by id. The catalogue is in flags.cpp: add a line there for a new one.
///
///     clock.nightInvoker = flags::AddInvoker(object, "night", {"day"});
///     button.listener = flags::AddListener(object, {flags::Held("night"), flags::Absent("fighting")});
namespace content::flags {

/// Lists the whole catalogue, so remote conditions can name any of it.
game::GameStatesContainer& Container();

/// Throws for an id that is not in the catalogue.
game::GameState& Get(std::string_view id);

// Conditions.
game::GameStateData Held(std::string_view id);
game::GameStateData Absent(std::string_view id);
game::GameStateData EqualTo(std::string_view id, float value);
game::GameStateData AtLeast(std::string_view id, float value);
game::GameStateData AtMost(std::string_view id, float value);

// Groups, for a listener's `activityHandlers`.
game::GameStateActivityHandler AllOf(std::vector<game::GameStateData> conditions);
game::GameStateActivityHandler AnyOf(std::vector<game::GameStateData> conditions);

/// Raising its flag clears the excluded ones.
game::GameStateInvoker& AddInvoker(engine::SceneObject& object, std::string_view id,
                                   const std::vector<std::string_view>& excluded = {});

/// Holds while all of the first conditions pass, and any of the second if there are some.
game::GameStateListener& AddListener(engine::SceneObject& object, std::vector<game::GameStateData> all,
                                     std::vector<game::GameStateData> any = {});

}  // namespace content::flags
