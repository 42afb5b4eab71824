/*
 * Builds the slap rewards in two halves: offers on the HUD, and the setters in an arena that act
 * on the player's fighter. The offers go under the rewards object with the reward manager. The
 * setters and their shows go under the arena and the fighter, so they live and die with those.
 * Nothing here joins the halves but the reward ids, which each setter takes into its idHolder. The
 * fight ender has an offer but no setter here.
 */
#include "content/shop/slap_rewards.h"

#include "content/art/mesh_builder.h"
#include "content/art/palette.h"
#include "content/art/particles.h"
#include "content/economy/upgrades.h"
#include "content/flags.h"
#include "content/shop/hud_rewards.h"
#include "content/templates/effects.h"
#include "engine/render/mesh_renderer.h"
#include "minigames/slap/slap_fighter_container.h"
#include "shop/rewards/effects/slap_fighter_value_setter.h"
#include "shop/rewards/ui/effect_setter_reward_kinds.h"
#include "shop/rewards/ui/fight_ender_reward_ui.h"

namespace content {
namespace {

using namespace palette;
using engine::SceneObject;
using engine::Vector3;

/// A huge open hand in a slapper's colours, palm to the opponent.
engine::MeshPtr BigHand() {
    MeshBuilder m;
    const engine::Color skin = kSkinTones[1];
    m.RoundBox({0.42f, 0.46f, 0.14f}, skin, 0.07f).At(0, 0.23f, 0);
    // Each pair is a finger's x on the palm and its length. The tips spread by a fifth: the
    // outermost finger starts at x 0.15, ends at 0.18 and reaches 0.42 + 0.3 = 0.72 high. The rods
    // start at 0.42, a little below the palm's top edge, so that no gap shows at the knuckles.
    const float fingers[4][2] = {{-0.15f, 0.34f}, {-0.05f, 0.4f}, {0.05f, 0.38f}, {0.15f, 0.3f}};
    for (const auto& [x, length] : fingers) {
        m.Rod({x, 0.42f, 0}, {x * 1.2f, 0.42f + length, 0}, 0.05f, skin, 8);
        m.Sphere(0.05f, skin, 8).At(x * 1.2f, 0.42f + length, 0);
    }
    // The thumb leans out on the -x side, and a ball of the rod's own radius rounds its tip.
    m.Rod({-0.2f, 0.16f, 0}, {-0.42f, 0.38f, 0.02f}, 0.055f, skin, 8);
    m.Sphere(0.055f, skin, 8).At(-0.42f, 0.38f, 0.02f);
    // A red cuff, like a boxer's tape.
    m.RoundBox({0.46f, 0.12f, 0.18f}, kRed, 0.04f).At(0, -0.02f, 0);
    return m.Build("BigSlapHand");
}

}  // namespace

// The two slap offers take the same `match` conditions, so they come and go together. The fight
// ender belongs to a yard and has a list of its own, in which AtMost with 0 holds only until the
// first claim is counted.
void AddSlapHudRewards(SceneObject& rewards, game::RewardManager& manager, const Hud& hud) {
    // Until somebody falls: after that there is nothing left to slap in this arena.
    const std::vector<game::GameStateData> match{flags::Held("level_slap"), flags::Absent("fighter_fallen")};
    AddHudReward<game::HandSizeRewardUI>(rewards, manager, hud,
                                         {.id = kHandSizeRewardId,
                                          .name = "HandSize",
                                          .icon = "slap",
                                          .caption = "Big hand",
                                          .title = "Big hand",
                                          .description = "Your slaps hit VALUE times as hard for this match.",
                                          .color = kRed,
                                          .corner = game::RewardUIPosition::TopLeft,
                                          .conditions = match});
    AddHudReward<game::SlapSpeedRewardUI>(rewards, manager, hud,
                                          {.id = kSlapSpeedRewardId,
                                           .name = "SlapSpeed",
                                           .icon = "speed",
                                           .caption = "Quick hands",
                                           .title = "Quick hands",
                                           .description = "Faster slaps, VALUE times as hard, for this match.",
                                           .color = kBlue,
                                           .corner = game::RewardUIPosition::TopLeft,
                                           .conditions = match});
    // Once in a level and a day: the fighters' condition hears only the first claim, so a second would buy nothing.
    AddHudReward<game::FightEnderRewardUI>(
        rewards, manager, hud,
        {.id = kFightEnderRewardId,
         .name = "FightEnder",
         .icon = "glove",
         .caption = "Win fight",
         .title = "Win the fight",
         .description = "The fighters in the yard give up at once, and you take their money.",
         .color = kRed,
         // In the prison the top left corner would lie over the level's own column, which is full there by day.
         .corner = game::RewardUIPosition::BottomRight,
         .conditions = {flags::Held("fight_collection_ready"), flags::Absent("fight_sequence"),
                        flags::AtMost("fight_ender_claims", 0)}});
}

// The setters sit under the arena, but what they show hangs on the fighter, so that it moves with
// him. An offer and its setter must name the same id constant.
void AddSlapRewardSetters(SceneObject& arena, game::SlapFighterContainer& player) {
    SceneObject& root = arena.AddChild("RewardSetters");
    SceneObject& fighter = player.GetObject();

    auto& hand = root.AddChild("HandSize").AddComponent<game::HandSizeEffectSetter>();
    hand.idHolder = Id(kHandSizeRewardId);
    hand.fighterContainer = player;
    // The mesh is flat along z, so the quarter turn about y brings the palm round to the x axis,
    // and the 12 degrees about z tilt it.
    SceneObject& big = fighter.AddChild("BigHand", {0.2f, 1.55f, 0.1f}, {0, 90, -12});
    big.AddComponent<engine::MeshRenderer>().mesh = BigHand();
    SceneObject& glow = big.AddChild("Glow", {0, 0.4f, 0});
    // With playOnEnable the twinkle needs no call of its own: it starts when the hand above it is
    // switched on.
    particles::Twinkle(glow, kYellow).playOnEnable = true;
    effects::OnEnable(big, {effects::Pop(big, 0.35f), effects::Sound(big, "upgrade")});
    effects::Pulse(big, 0.9f);
    // Hidden until the boost comes. Whatever switches `go` on thereby starts the pop, the sound
    // and the twinkle together.
    big.SetActive(false);
    hand.go = big;

    auto& speed = root.AddChild("SlapSpeed").AddComponent<game::SlapSpeedValueSetter>();
    speed.idHolder = Id(kSlapSpeedRewardId);
    speed.fighterContainer = player;
    SceneObject& sparks = fighter.AddChild("SpeedSparks", {0, 1.4f, 0});
    // The ring stays active while the sparks are hidden, so the sound and the burst have a live
    // object to play from.
    SceneObject& ring = fighter.AddChild("SpeedRing");
    particles::Twinkle(sparks, kBlue).playOnEnable = true;
    sparks.SetActive(false);
    speed.activityEffect.effects = {effects::Activate(ring, {sparks}), effects::Sound(ring, "upgrade"),
                                    effects::Particles(particles::Sparks(ring.AddChild("Burst", {0, 1.2f, 0}), kBlue))};
}

}  // namespace content
