/*
 * Dresses a spectator and keeps it moving with random clips. OnStart loads the model and fixes one
 * playback speed; from then on each routine plays a clip, waits out its real length and starts the
 * next.
 */
#include "minigames/slap/slap_fan.h"

#include "engine/animation/animation_clip.h"
#include "engine/math/random.h"
#include "engine/world/transform.h"
#include "foundation/extensions/list_extensions.h"
#include "foundation/settings/game_settings.h"
#include "idle/appearance/appearance_attribute_group.h"
#include "idle/appearance/appearance_loader.h"
#include "idle/appearance/character_customization.h"
#include "idle/characters/character_animator.h"
#include "minigames/slap/slap_data.h"

namespace game {
namespace {

constexpr float kCrossFade = 0.15f;

}  // namespace

void SlapFan::OnStart() {
    const SlapData& data = *GameSettings::Current()->customSettings.slapData;
    CharacterCustomization& model = AppearanceLoader::GetAppearance(
        appearanceAttributeHandler->AppearanceAttributeGroup(), &GetTransform(), SquidSkinProperty::None);
    _customization = model;
    CharacterAnimator& animator = *model.characterAnimator;
    if (data.animatorController) animator.SetAnimator(data.animatorController);

    const float offset = data.slapFanAnimationOffset;
    // An offset of 0.1 gives a speed between 0.9 and 1.1, so fans with the same clip drift out of
    // step.
    _animationSpeed = engine::Random::Range(1 - offset, 1 + offset);
    animator.SetSpeedMultiplier(_animationSpeed);
    // RandomClip does not check for an empty list, so the chain must not start with one.
    if (!clips.empty()) StartTask(RandomClip());
}

void SlapFan::StartTask(Clip clip) { StartRoutine(ClipRoutine(std::move(clip))); }

engine::Routine SlapFan::ClipRoutine(Clip clip) {
    _customization->characterAnimator->SetBehavioursAnimation(*clip, kCrossFade);
    // A 2.2 s clip at speed 1.1 is over after 2 s; waiting the plain length would leave a gap.
    co_await engine::Seconds(clip->Length() / _animationSpeed);
    StartTask(RandomClip());
}

SlapFan::Clip SlapFan::RandomClip() const { return KelvoStudio::ListExtensions::RandomElement(clips); }

}  // namespace game
