/*
 * Moves a skin's flower and forwards clip events to its other props. OnMessage maps an event name
 * to a method; PlayEffect goes through ShowFlower and ResetEffect, so each play starts from the
 * sleeve with no earlier slide running.
 */
#include "shop/skins/skin_effects.h"

#include <map>

#include "engine/tween/tween.h"
#include "engine/world/scene_object.h"

namespace game {

void JokerFlowerItem::SetActive(bool state) { item->SetActive(state); }

void CharacterSkinEffectHandler::OnEnable() {
    ResetEffect();
    ResetRedHat();
    flowerItem->onEnableState.Add(this, &CharacterSkinEffectHandler::HideFlower);
}

void CharacterSkinEffectHandler::OnDisable() {
    flowerItem->onEnableState.Remove(this, &CharacterSkinEffectHandler::HideFlower);
}

void CharacterSkinEffectHandler::ResetEffect() {
    // A slide still running would go on moving the holder after it is put back.
    engine::tween::Kill(engine::TweenId(*this));
    HideFlower();
    target->SetParent(start, engine::Keep::LocalPose);
    target->SetLocalPosition(engine::kZero);
    target->SetLocalRotation(engine::kIdentity);
}

void CharacterSkinEffectHandler::ShowFlower() {
    ResetEffect();
    flowerItem->SetActive(true);
}

void CharacterSkinEffectHandler::PlayEffect() {
    ShowFlower();
    // Keeping the world pose stops the flower from jumping: the holder stays at the sleeve, now as
    // an offset from the hand, and the tween brings that offset to zero.
    target->SetParent(end, engine::Keep::WorldPose);
    engine::tween::LocalMove(*target, engine::kZero, duration).Ease(moveEase).Id(engine::TweenId(*this));
}

bool CharacterSkinEffectHandler::OnMessage(std::string_view name, const std::string&) {
    using Self = CharacterSkinEffectHandler;
    static const std::map<std::string_view, void (Self::*)()> kReceivers{
        {"PlayEffect", &Self::PlayEffect},
        {"ResetEffect", &Self::ResetEffect},
        {"ShowFlower", &Self::ShowFlower},
        {"PlayRedHat", &Self::PlayRedHat},
        {"ResetRedHat", &Self::ResetRedHat},
        {"InstantPlayEffect", &Self::InstantPlayEffect},
        {"PlayDeadshot", &Self::PlayDeadshot},
        {"ResetDeadshot", &Self::ResetDeadshot},
        {"InstantPlayEffectDeadshot", &Self::InstantPlayEffectDeadshot},
    };
    // An event name outside the table runs nothing and is reported as not handled.
    const auto receiver = kReceivers.find(name);
    if (receiver == kReceivers.end()) return false;
    (this->*receiver->second)();
    return true;
}

}  // namespace game
