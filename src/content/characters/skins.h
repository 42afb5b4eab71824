#pragma once

#include <array>
#include <string_view>

#include "content/characters/model.h"
#include "engine/animation/animator_controller.h"
#include "engine/render/material.h"

namespace game {
class SkinActivityHandler;
class SkinController;
class PlayerSkinController;
struct AbbreviationData;
}  // namespace game

/// The looks that the skin shop sells, and the themed looks of everybody else.
namespace content::skins {

// The player's skins. Each is the `customId` of its shop card and the name of its show's trigger.
inline constexpr char kAndy[] = "andy";
inline constexpr char kMagician[] = "magician";
inline constexpr char kCowboy[] = "cowboy";
inline constexpr char kBoss[] = "boss";
inline constexpr char kPirate[] = "pirate";
inline constexpr char kKing[] = "king";
inline constexpr char kMiner[] = "miner";
inline constexpr std::array<std::string_view, 7> kPlayerSkins{kAndy, kMagician, kCowboy, kBoss, kPirate, kKing, kMiner};

// The themed looks of other people: the plain one, and the squid costumes.
inline constexpr char kDefault[] = "default";
inline constexpr char kSquidMan[] = "squid_man";
inline constexpr char kSquidWoman[] = "squid_woman";

/// What the shop writes under each of the player's skins.
const game::AbbreviationData& Descriptions();

/// Dresses a player's model, whose "Skin" body is andy, in every skin, each with its props and their effects, and
/// hidden until it is chosen. Whenever no costume is chosen andy shows, so an unknown id never leaves the model bare.
game::SkinActivityHandler& AddPlayerLooks(const CharacterRig& rig);
/// Has a controller show the player's looks and describe them.
void Wire(game::SkinController& controller, game::SkinActivityHandler& looks);
/// The player himself: every look, with a controller that wears the saved skin.
game::PlayerSkinController& AddPlayerSkins(const CharacterRig& rig);

/// Gives every body and prop of the looks one material, so that what tints the one tints them all.
void ShareMaterial(const game::SkinActivityHandler& looks, const engine::MaterialPtr& material);

/// Idle, and each skin's show, started by the trigger named as the skin.
const engine::ControllerPtr& ShowController();

/// Squid costumes for a model that is dressed at random, wired to a themed-skin controller that shows them once the
/// squid pack is owned: for each body type the same person in a squid hood, and the whole costumes "squid_man" and
/// "squid_woman". "default" and any other id keep the plain look.
void AddThemedLooks(const CharacterModel& model);

}  // namespace content::skins
