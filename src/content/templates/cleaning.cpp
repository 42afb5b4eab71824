/*
 * Sets up the two sides of wiping a dirty area: the components on the character who cleans, and
 * the sponge and progress bar that the area itself drives. Neither side refers to the other here.
 * The sponge and the bar are handed to the area's fields and left inactive, so a second call for
 * the same area replaces the reference to the first one.
 */
#include "content/templates/cleaning.h"

#include "content/art/palette.h"
#include "content/art/particles.h"
#include "content/art/ui_kit.h"
#include "content/templates/carrying.h"
#include "content/templates/effects.h"
#include "engine/spline/spline.h"
#include "engine/spline/spline_follower.h"
#include "engine/ui/image.h"
#include "prison/player/player_brain.h"
#include "quests/cleaning/clean_animation_handler.h"
#include "quests/cleaning/dirty_table_area.h"
#include "quests/cleaning/table_cleaner.h"

namespace content {

game::CleanAnimationHandler& AddCleaning(engine::SceneObject& character,
                                         engine::Ref<game::CharacterAnimator> animator) {
    auto& cleaner = character.AddComponent<game::TableCleaner>();
    auto& animation = character.AddComponent<game::CleanAnimationHandler>();
    animation.characterAnimator = animator;
    animation.cleaner = cleaner;
    return animation;
}

void AddPlayerCleaning(game::PlayerBrain& player) {
    engine::SceneObject& root = player.GetObject();
    game::CleanAnimationHandler& animation = AddCleaning(root, player.characterAnimator);
    // The effect sits on the object that holds the bubbles, and the root's handler only refers to
    // it. The assignment replaces any effects the handler already had.
    animation.effectsContainer.effects = {
        effects::Particles(particles::Bubbles(root.AddChild("Suds", {0, 0.85f, 0.55f})))};
}

void AddSpongeFollower(game::DirtyTableArea& area, engine::SceneObject& sponge, engine::Spline& path, float speed) {
    auto& follower = sponge.AddComponent<engine::SplineFollower>();
    follower.SetPath(path);
    follower.clamping = engine::SplineClamping::Loop;
    follower.facing = engine::SplineFacing::None;
    // The follower has its own switch besides the object's, so making the sponge visible does not
    // by itself set it moving.
    follower.SetEnabled(false);
    sponge.SetActive(false);
    area.spongeModel = sponge.GetTransform();
    area.splineController = follower;
    area.speed = speed;
}

void AddCleanBar(game::DirtyTableArea& area, engine::SceneObject& parent, engine::Vector3 place,
                 engine::Vector2 canvasSize, engine::Vector2 barSize) {
    engine::SceneObject& bar = AddBillboard(parent, "CleanBar", place);
    const auto canvas = kit::WorldCanvas(bar, "Canvas", canvasSize, 90);
    const auto fill = kit::Bar(canvas, "Bar", palette::kTeal, barSize).At(kit::align::kCenter);
    area.fillImage = fill;
    area.fillImage->SetFillAmount(0);
    // This is the whole billboard, so one switch shows or hides the canvas and the fill together.
    area.fillBackground = bar;
    bar.SetActive(false);
}

}  // namespace content
