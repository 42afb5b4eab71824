#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/world/template.h"

namespace game {
class CharacterAnimator;
class CharacterPersistDataHelper;
class CurrencyMagnet;
class GoldenItemChecker;
class IdleStack;
class IdleStackItemHandler;
class RequestUI;
class RequestUIController;
}  // namespace game

// What characters carry, gather and ask for. Each function adds to a character that is still being built.
namespace content {

struct StackSpec {
    std::vector<std::string_view> currencies;
    /// Where the capacity and the pace come from.
    engine::Ref<game::CharacterPersistDataHelper> stats = {};
    /// Takes the carrying pose for a front stack. It can also be given to the StackActionHelper later.
    engine::Ref<game::CharacterAnimator> animator = {};
    /// In the arms, or else on the back.
    bool isFront = true;
    /// Above 0, it replaces the upgrades' capacity.
    int capacity = 0;
    /// With a sound and a buzz for each item, and a marker when full.
    bool isPlayers = false;
    std::string name = "Stack";
};

/// On a child of its own, with its sensor and a StackActionHelper.
game::IdleStack& AddStack(engine::SceneObject& character, const StackSpec& spec);

/// Gathers the world items with these ids: treasure is credited, and goods go on the stack. Leave money to the magnet.
game::IdleStackItemHandler& AddItemHandler(engine::SceneObject& character, game::IdleStack& stack,
                                           std::vector<std::string> ids, float reach = 1.1f);

/// Keeps the flag of golden items at the number of these currencies on the stack.
game::GoldenItemChecker& AddGoldenItemChecker(game::IdleStack& stack, const std::vector<std::string_view>& golden);

/// Lets the player pull in loose money and collect money piles. The object holds the player's brain and capsule.
game::CurrencyMagnet& AddMoneyMagnet(engine::SceneObject& player);

/// Bubbles over a customer's head, one for each request.
game::RequestUIController& AddRequestBubbles(engine::SceneObject& customer, float height = 1.9f);

/// One bubble of the same look, built in place: a child that asks for a single thing, showing no amount.
game::RequestUI& AddRequestBubble(engine::SceneObject& customer, std::string name, float height = 1.9f);

/// A child that stays square to the level's camera, however its parent turns.
engine::SceneObject& AddBillboard(engine::SceneObject& parent, std::string name, engine::Vector3 position);

}  // namespace content
