#pragma once

#include <string>

#include "engine/animation/animation_clip.h"
#include "engine/world/component.h"

namespace engine {
class Animator;
}

namespace game {

class Accessory;
class AppearanceAttributeGroup;

/// An extra who plays one clip for ever, together with his prop if he has one. Each starts at a time of his own.
class NpcPrisoner : public engine::Component {
public:
    // Authored.
    engine::Ref<engine::Animator> animator;
    engine::ClipPtr clipToPlay;
    engine::Ref<AppearanceAttributeGroup> appearanceAttributeGroup;
    engine::Ref<Accessory> accessory;
    /// Optional.
    engine::Ref<engine::Animator> animationObject;
    engine::ClipPtr clipToPlayObject;
    /// The share of the clip during which he holds the accessory.
    float eventStartThreshold = 0;
    float eventEndThreshold = 0;

    void PlayIdleAnimation();
    void GetAccessory();
    void DropAccessory();

private:
    void OnStart() override;
    bool OnMessage(std::string_view name, const std::string& argument) override;
};

/// Moves its object up the tree as it wakes.
class ItemParentHandler : public engine::Component {
public:
    // Authored.
    /// How many levels up the new parent is; at least 1.
    int parentIndex = 1;
    bool setLocalPosition = true;
    engine::Vector3 localPos = engine::kZero;

private:
    void OnCreate() override;
};

}  // namespace game
