/*
 * Adds to a finished player what the training yard asks of him. AddTrainingPlayer puts the action
 * runner and the station listener on his root, hands the listener the character's animation parts,
 * and has AddProgressBar and AddSweat build the display over his head and the signs of tiring. The
 * brain must already have its character animator, animation events, head point and skins, since
 * they are read at once. The answer holds references to components on the player, so it must not
 * outlive him.
 */
#include "content/templates/training_player.h"

#include "content/art/palette.h"
#include "content/art/particles.h"
#include "content/art/ui_kit.h"
#include "content/characters/skins.h"
#include "content/economy/currencies.h"
#include "content/flags.h"
#include "content/screens/bars.h"
#include "content/templates/carrying.h"
#include "content/templates/effects.h"
#include "engine/render/particle_system.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "foundation/transform_ids/transform_id_pair_handler.h"
#include "idle/characters/character_animator.h"
#include "minigames/daily_training/player_daily_quest_progress_handler.h"
#include "minigames/daily_training/player_quest_item_listener.h"
#include "minigames/daily_training/sweating_handler.h"
#include "presentation/animation/animation_event_controller.h"
#include "prison/player/player_brain.h"
#include "shop/skins/skin_controller.h"

namespace content::training {
namespace {

using engine::SceneObject;
namespace align = kit::align;

/// Work done of the target, and the capsules that the station pays, over his head while a station is his.
game::PlayerDailyQuestProgressHandler& AddProgressBar(SceneObject& root) {
    SceneObject& board = AddBillboard(root, "WorkBar", {0, 3.0f, 0});
    const auto canvas = kit::WorldCanvas(board, "Canvas", {0, 0}, 170);
    const auto panel = kit::Panel(canvas, "Panel").Size(250, 96);

    auto& progress = board.AddComponent<game::PlayerDailyQuestProgressHandler>();
    progress.fillBarController = bars::Bar(panel, "Fill", palette::kGreen, {170, 30}).At(align::kLeft, {12, -14});
    progress.text = kit::Text(progress.fillBarController->GetObject(), "Count", "0/1", kit::kBody);
    const auto pay = kit::Icon(panel, "capsule", 44).At(align::kRight, {-44, -14});
    progress.amount = kit::Text(pay, "Pay", "1", kit::kBody).At(align::kRight, {34, 0});
    kit::Text(panel, "Title", "Reps", kit::kCaption).At(align::kTop, {0, -6});
    progress.earnPoint = pay->GetTransform();
    progress.currency = currencies::Get(currencies::kCapsule);

    // Only the canvas is switched, and it starts hidden. The board stays active, because it
    // carries the progress handler and the effect that shows the canvas while the flag is held.
    canvas.Object().SetActive(false);
    effects::While(board, {flags::Held("training_station_in_use")}, {effects::Activate(board, {canvas.Object()})});
    return progress;
}

/// Drops from the brow and a flush of the skin, none while rested and most near exhaustion.
game::DailyQuestSweatingHandler& AddSweat(game::PlayerBrain& brain) {
    game::AnimationEventController& events = *brain.characterAnimator->animationEventController;
    auto& sweat = brain.GetObject().AddComponent<game::DailyQuestSweatingHandler>();
    // A child of the head point, so the drops follow the head through the exercises.
    sweat.sweatingParticle = particles::Sweat(events.headPoint->GetObject().AddChild("Sweat", {0, 0.15f, -0.2f}));
    sweat.sweatingParticle->loop = true;
    sweat.rateOverTime = 30;
    // Runs from spent at 0 to rested at 1. At 0.6 it gives 0.275, halfway between 0.55 and 0, and
    // from 0.8 up it gives none.
    sweat.particleCurve = engine::Curve::Linear({{0, 1}, {0.4f, 0.55f}, {0.8f, 0}, {1, 0}});
    // The flush outlasts the drops: at 0.8, where the curve above has reached 0, this one still
    // gives 0.075.
    sweat.materialCurve = engine::Curve::Linear({{0, 0.55f}, {0.6f, 0.15f}, {1, 0}});

    // Inactive objects are searched too, since the renderer may belong to a skin that he is not
    // wearing.
    auto& skin = *events.GetComponentInChildren<engine::SkinnedMeshRenderer>(engine::Inactive::Include);
    // Whichever skin he wears flushes alike.
    skins::ShareMaterial(*events.GetComponent<game::SkinActivityHandler>(), skin.OwnMaterial());
    sweat.rendererPairs = {{.renderer = skin, .index = 0, .multiplier = 1}};
    return sweat;
}

}  // namespace

TrainingPlayer AddTrainingPlayer(game::PlayerBrain& brain) {
    SceneObject& root = brain.GetObject();
    game::CharacterAnimator& animator = *brain.characterAnimator;

    auto& runner = root.AddComponent<game::PlayerQuestItemActionRunner>();
    runner.brain = brain;

    auto& listener = root.AddComponent<game::PlayerQuestItemListener>();
    listener.idPairHandler = animator.transformIdPairHandler;
    listener.animationEventController = animator.animationEventController;
    listener.workDollyCamInvoker = flags::AddInvoker(root, "training_work_camera");
    listener.progressHandler = AddProgressBar(root);
    return {listener, *listener.progressHandler, AddSweat(brain)};
}

}  // namespace content::training
