#include "content/scenes/dig/dice_table.h"

#include "content/art/character/clips.h"
#include "content/art/particles.h"
#include "content/art/props/dice_props.h"
#include "content/art/ui_kit.h"
#include "content/flags.h"
#include "content/scenes/dig.h"
#include "content/screens/regions.h"
#include "content/templates/effects.h"
#include "engine/render/mesh_renderer.h"
#include "minigames/dice/dice_result_board.h"
#include "minigames/dice/dice_roller.h"
#include "minigames/dice/room_dice_roller.h"

namespace content {
namespace {

using engine::SceneObject;
using engine::Vector3;

namespace align = kit::align;

/// How much a die grows as it leaves the hand: large enough to be seen rolling from the cell's camera.
constexpr float kGrownScale = 2.8f;
/// Where a thrown die comes to rest: the top of the table and half a grown die.
constexpr float kLandingHeight = props::kDiceTableHeight + 0.015f + props::kDieSize * kGrownScale / 2;
/// How far each seat is from the table's middle.
constexpr float kSeatDistance = 0.85f;

/// The die's rotation that lays each face up, by the mesh's own faces.
std::vector<game::DiceScoreData> Faces() {
    return {{1, {0, 0, 0}}, {2, {270, 0, 0}}, {3, {0, 0, 90}}, {4, {0, 0, 270}}, {5, {90, 0, 0}}, {6, {180, 0, 0}}};
}

game::Vector3RandomizeHandler Tumbles() {
    game::Vector3RandomizeContainer wild;
    wild.baseRandomizer = {{-360, -180, -360}, {360, 180, 360}};
    wild.randomizers = {{{-90, -90, -90}, {90, 90, 90}}, {{-40, -180, -40}, {40, 180, 40}}};
    game::Vector3RandomizeContainer flat;
    flat.baseRandomizer = {{-180, -360, -90}, {180, 360, 90}};
    flat.randomizers = {{{-30, -120, -30}, {30, 120, 30}}};
    return {{wild, flat}};
}

game::BounceStep Hop(float seconds, float height, float spread) {
    game::BounceStep step;
    step.duration = seconds;
    step.power = height;
    step.durationDelay = {0, spread};
    return step;
}

/// One die, thrown from `side` (-1 the player's, 1 the inmate's) of the table towards the other.
game::DiceRoller& AddDie(SceneObject& table, SceneObject& hidden, const char* name, float side) {
    SceneObject& object = hidden.AddChild(name);
    object.AddComponent<engine::MeshRenderer>().mesh = props::Die();
    auto& dice = object.AddComponent<game::Dice>();
    dice.target = object.GetTransform();
    dice.diceScorePairs = Faces();

    auto& roller = object.AddComponent<game::DiceRoller>();
    roller.dice = dice;
    roller.parent = table.GetTransform();
    roller.rolledScaleValue = kGrownScale;
    roller.betweenRandomizers = Tumbles();
    roller.startPoint = table.AddChild(std::string(name) + "Start", {0, kLandingHeight, side * 0.3f}).GetTransform();
    for (const Vector3& place : {Vector3(-0.14f, 0, -0.06f), Vector3(-0.04f, 0, -0.12f), Vector3(-0.2f, 0, 0.02f)}) {
        // Each die keeps to its own half, so the two never land on each other.
        const Vector3 at(place.x * side, kLandingHeight, place.z * side);
        roller.points.emplace_back(table.AddChild(std::string(name) + "Landing", at).GetTransform());
    }
    roller.bounces = {Hop(0.36f, 0.3f, 0.08f), Hop(0.28f, 0.14f, 0.06f)};
    roller.endBounce = Hop(0.26f, 0.05f, 0.04f);
    return roller;
}

/// A die's face as a number on a white tile, with whose it is above it.
engine::Ref<engine::Label> AddFace(kit::Node row, std::string name, std::string whose) {
    const auto column = kit::Column(row, std::move(name), kit::kTight);
    kit::Text(column, "Whose", std::move(whose), kit::kBody);
    const auto tile = kit::Card(column, "Tile").Size(72, 72);
    return *kit::PlainText(tile, "Face", "", kit::kTitle).Stretch();
}

}  // namespace

void AddDiceResult(DigLevel& dig, game::RoomDiceRoller& game) {
    // Where the roll button was: it is away while the dice roll.
    const auto root = regions::Add(*dig.canvas, "DiceResult", regions::kFightControls);
    auto& board = root.Add<game::DiceResultBoard>();
    const auto shown = kit::Group(root, "Board");
    effects::While(root, {flags::Held("dice_throw")}, {effects::Activate(root, {shown})});

    const auto panel = kit::Panel(shown, "Result").Size(380, 160).Hidden();
    const auto won = kit::Text(panel, "Won", "You win!", kit::kTitle).Tint(palette::kGreen).At(align::kLeft, {24, 0});
    const auto lost = kit::Text(panel, "Lost", "You lose!", kit::kTitle).Tint(palette::kRed).At(align::kLeft, {24, 0});
    const auto faces = kit::Row(panel, "Faces", kit::kSmall).At(align::kRight, {-20, 0});
    board.playerFace = AddFace(faces, "Yours", "You");
    board.inmateFace = AddFace(faces, "His", "Him");

    game.winEffects.effects.push_back(effects::Activate(root, {panel, won}, {lost}));
    game.winEffects.effects.push_back(effects::Pop(won, 0.25f));
    game.loseEffects.effects.push_back(effects::Activate(root, {panel, lost}, {won}));
    game.loseEffects.effects.push_back(effects::Pop(lost, 0.25f));
}

game::RoomDiceRoller& AddDiceTable(DigLevel& dig) {
    SceneObject& root = dig.scene.Add("DiceGame");
    auto& game = root.AddComponent<game::RoomDiceRoller>();
    game.diceRollingInvoker = flags::AddInvoker(root, "dice_throw");
    game.start = CharacterClip("DiceThrow");
    game.win = CharacterClip("Cheer");
    game.lose = CharacterClip("Sulk");

    SceneObject& table = root.AddChild("Table");
    game.point = table.GetTransform();
    game.playerPoint = table.AddChild("PlayerSeat", {0, 0, -kSeatDistance}).GetTransform();
    game.prisonerPoint = table.AddChild("InmateSeat", {0, 0, kSeatDistance}, {0, 180, 0}).GetTransform();
    SceneObject& hidden = table.AddChild("DiceAway");
    hidden.SetActive(false);
    game.diceHidePoint = hidden.GetTransform();

    SceneObject& furniture = table.AddChild("Furniture");
    furniture.AddComponent<engine::MeshRenderer>().mesh = props::DiceTable();
    furniture.SetActive(false);
    game.activityEffects.effects = {effects::Activate(root, {furniture}), effects::Pop(furniture, 0.35f)};

    game.playerDiceRoller = AddDie(table, hidden, "PlayerDie", -1);
    game.prisonerDiceRoller = AddDie(table, hidden, "InmateDie", 1);
    game.playerDiceRoller->bounces.front().effects.effects = {effects::Sound(table, "dice")};

    SceneObject& cheer = table.AddChild("Cheer", {0, 1.2f, -kSeatDistance});
    game.winEffects.effects = {effects::Sound(root, "fight_win"), effects::Particles(particles::Confetti(cheer))};
    game.loseEffects.effects = {effects::Sound(root, "fight_lose")};
    return game;
}

}  // namespace content
