#pragma once

#include "engine/core/event.h"
#include "engine/tween/ease.h"
#include "presentation/effects/effects_container.h"

// The moving props that some skins carry: a flower up the sleeve, a hat that comes off, glasses that are lowered.
namespace game {

/// A prop that rests in the played state of its effect, so playing the prop resets the effect and resetting it plays
/// the effect.
class CharacterAttachableEffect : public BaseAnimationEffect {
public:
    // Authored.
    engine::Ref<BaseAnimationEffect> effect;

    void PlayEffect() override { effect->SetActivity(false); }
    void ResetEffect() override { effect->SetActivity(true); }
    void InstantPlayEffect() { effect->SetAnimated(true); }

private:
    void OnDisable() override { effect->SetAnimated(false); }
};

/// The flower that a skin hides up its sleeve.
class JokerFlowerItem : public engine::Component {
public:
    /// Raised whenever the component is enabled, which is whenever its skin is put on.
    engine::Event<> onEnableState;

    // Authored.
    engine::Ref<engine::SceneObject> item;

    void SetActive(bool state);

private:
    void OnEnable() override { onEnableState.Raise(); }
};

/// Plays a skin's props from its clip events. Playing it slides the flower out of the sleeve into the hand; resetting
/// it tucks the flower away again.
class CharacterSkinEffectHandler : public BaseAnimationEffect {
public:
    // Authored.
    engine::Ref<JokerFlowerItem> flowerItem;
    engine::Ref<engine::Transform> target;  ///< What slides: the flower's holder.
    engine::Ref<engine::Transform> start;   ///< Up the sleeve, where the holder rests.
    engine::Ref<engine::Transform> end;     ///< In the hand, where it shows.
    engine::Ease moveEase = engine::Ease::OutBack;
    float duration = 0.4f;
    engine::Ref<CharacterAttachableEffect> redHatEffect;
    engine::Ref<CharacterAttachableEffect> deadshotGlassEffect;

    void PlayEffect() override;
    void ResetEffect() override;
    void ShowFlower();

    void PlayRedHat() { redHatEffect->PlayEffect(); }
    void ResetRedHat() { redHatEffect->ResetEffect(); }
    /// The hat back in its place at once.
    void InstantPlayEffect() { redHatEffect->InstantPlayEffect(); }

    void PlayDeadshot() { deadshotGlassEffect->PlayEffect(); }
    void ResetDeadshot() { deadshotGlassEffect->ResetEffect(); }
    void InstantPlayEffectDeadshot() { deadshotGlassEffect->InstantPlayEffect(); }

private:
    void OnEnable() override;
    void OnDisable() override;
    bool OnMessage(std::string_view name, const std::string& argument) override;
    void HideFlower() { flowerItem->SetActive(false); }
};

}  // namespace game
