/*
 * Splinters a block once and lets the pieces crumble in groups as its health falls. Init()
 * shatters the mesh, sorts the splinters into containers and gives each container a health ratio;
 * ApplyDamage() then shrinks the containers whose ratio has been reached. Calls pass from handler
 * to container to part, and each part runs its tweens under its own object as the id, so a new one
 * can finish the one before it. Reset() either drops the containers, so that Init() can shatter
 * again, or grows the same parts back.
 */
#include "digging/blocks/block_part_handler.h"

#include <algorithm>
#include <stdexcept>

#include "digging/blocks/rubble.h"
#include "engine/physics/fracture.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/renderer.h"
#include "engine/tween/tween.h"
#include "engine/world/scene_object.h"
#include "foundation/settings/dig_settings_data.h"

namespace game {

using engine::MaterialProperties;
using engine::Ref;
using engine::SceneObject;
using engine::Vector3;

void BlockPart::Init(const BlockSettings& settings) {
    if (settings.addComponents) {
        _rb = GetObject().AddComponent<engine::Rigidbody>();
        // Kinematic, so that the splinter stays in the wall until it is thrown.
        _rb->isKinematic = true;
        rubble::AddHull(GetObject());
    }
    // Kept for ResetSettings(), since ApplyScale() changes the live scale.
    _scale = GetTransform().LocalScale();
}

void BlockPart::ApplyScale(const BlockSettings& settings) {
    // Finishes the part's running tween first; otherwise a shake and a scale could overlap, or a
    // shake could stop halfway and leave the part tilted.
    engine::tween::Complete(GetObject());
    engine::tween::Scale(GetTransform(), settings.scale, settings.scaleDuration)
        .Ease(settings.scaleEase)
        .Id(GetObject());
}

void BlockPart::ApplyShake(const BlockSettings& settings) {
    engine::tween::Complete(GetObject());
    engine::tween::ShakeRotation(GetTransform(), settings.shakeDuration, Vector3(settings.shakeStrength),
                                 settings.shakeVibrato, 0)
        .Id(GetObject());
}

void BlockPart::ApplyDestroy(const BlockSettings& settings) {
    // There is a body only if Init() was told to add components. Without one the part just shrinks
    // away. The throw is reckoned from the parent's position, so the part must still have its
    // parent here.
    if (_rb) rubble::Throw(*_rb, GetTransform().Parent()->Position(), settings);
    rubble::ShrinkAway(GetObject(), settings);
}

void BlockPart::ApplyPropertyBlock(const MaterialProperties& properties) {
    SetMaterialProperties(*GetComponent<engine::Renderer>(), properties);
}

void BlockPart::SetMaterialProperties(engine::Renderer& renderer, const MaterialProperties& properties) {
    renderer.overrides = properties;
}

void BlockPart::ResetSettings(const BlockSettings& settings, Vector3 /*target*/, float delay) {
    engine::tween::Complete(GetObject());
    // Returns to the scale recorded in Init(), whatever ApplyScale() had made of it.
    engine::tween::Scale(GetTransform(), _scale, settings.resetDuration)
        .Ease(settings.scaleTweenEase)
        .Delay(delay)
        .Id(GetObject());
}

void BlockPartContainer::AddPart(SceneObject& splinter, const BlockSettings& settings) {
    BlockPart& part = splinter.AddComponent<BlockPart>();
    part.Init(settings);
    blockParts.push_back(part);
}

void BlockPartContainer::ApplyDamage(float ratio, const BlockSettings& settings) {
    // A group crumbles once, when the health ratio is at or below its own: a group at 0.5 ignores
    // 0.6 and reacts to 0.5.
    if (_isDamaged || _ratio < ratio) return;
    _isDamaged = true;
    for (const Ref<BlockPart>& part : blockParts) part->ApplyScale(settings);
}

void BlockPartContainer::ApplyShake(const BlockSettings& settings) {
    for (const Ref<BlockPart>& part : blockParts) part->ApplyShake(settings);
}

void BlockPartContainer::ApplyDamagedShake(const BlockSettings& settings) {
    if (_isDamaged) ApplyShake(settings);
}

// Tells the caller whether this group was still whole, and so whether it was the one that shook.
bool BlockPartContainer::ApplyNonDamagedShake(const BlockSettings& settings) {
    if (!_isDamaged) ApplyShake(settings);
    return !_isDamaged;
}

void BlockPartContainer::ApplyDestroy(const BlockSettings& settings) {
    for (const Ref<BlockPart>& part : blockParts) part->ApplyDestroy(settings);
}

void BlockPartContainer::ApplyPropertyBlock(const MaterialProperties& properties) {
    for (const Ref<BlockPart>& part : blockParts) part->ApplyPropertyBlock(properties);
}

void BlockPartContainer::Reset(const BlockSettings& settings, Vector3 position, float delay) {
    for (const Ref<BlockPart>& part : blockParts) part->ResetSettings(settings, position, delay);
    // Lets the group react to damage again.
    _isDamaged = false;
}

void BlockPartHandler::Init(const BlockSettings& settings, engine::Fracture& fracture, engine::Axis axis,
                            Vector3 position, bool sort, const MaterialProperties& properties) {
    // Later calls do nothing until a clearing Reset(), so a block is not shattered twice.
    if (_initialized) return;
    fracture.settings = rubble::Splinters(settings.shatterAmount, axis, settings.strength);
    fracture.Shatter();
    CreateContainers(settings, fracture.AllFragments(), position, sort);
    // Has to follow CreateContainers(), because the properties reach the splinters through the
    // containers.
    ApplyPropertyBlock(properties);
    _initialized = true;
}

void BlockPartHandler::CreateContainers(const BlockSettings& settings, std::vector<Ref<SceneObject>> splinters,
                                        Vector3 position, bool sort) {
    if (sort) {
        // The splinters nearest to `position` fill the first groups and so crumble first. The
        // stable sort keeps the fracture's order among equal distances.
        std::ranges::stable_sort(splinters, {}, [&](const Ref<SceneObject>& splinter) {
            return engine::SqrDistance(splinter->GetTransform().Position(), position);
        });
    }

    // Ratios are shared out only among the containers added by this call.
    const size_t first = containers.size();
    containers.emplace_back();
    int groupSize = settings.shatterGroup;
    for (const Ref<SceneObject>& splinter : splinters) {
        if (std::ssize(containers.back().blockParts) >= groupSize) {
            containers.emplace_back();
            // Groups shrink towards `minAmount`. With 10 splinters, a group of 5, a decrease of 2
            // and a minimum of 1, the groups hold 5, 3, 1 and 1.
            groupSize = std::max(groupSize - settings.decreaseAmount, settings.minAmount);
        }
        containers.back().AddPart(*splinter, settings);
    }

    const auto count = static_cast<float>(containers.size() - first);
    float step = settings.startWithInstantHit ? 0 : 1;
    // Four groups get 0.75, 0.5, 0.25 and 0, so the last one holds until health is gone. With
    // `startWithInstantHit` they get 1, 0.75, 0.5 and 0.25, and the first gives way even at full
    // health. There is at least one container, so `count` is never 0.
    for (size_t i = first; i < containers.size(); ++i) containers[i].SetRatio((count - step++) / count);
}

void BlockPartHandler::ApplyDamage(float currentHealth, int maxHealth, const BlockSettings& settings) {
    // Health 30 of 40 gives 0.75. A maximum of 0 counts as no health left, which avoids the
    // division and crumbles the groups.
    ApplyDamage(maxHealth != 0 ? currentHealth / static_cast<float>(maxHealth) : 0, settings);
}

void BlockPartHandler::ApplyDamage(float ratio, const BlockSettings& settings) {
    for (BlockPartContainer& group : containers) group.ApplyDamage(ratio, settings);
}

void BlockPartHandler::ApplyShake(const BlockSettings& settings) {
    switch (settings.shakeType) {
        case BlockShakeType::Damaged:
            for (BlockPartContainer& group : containers) group.ApplyDamagedShake(settings);
            return;
        case BlockShakeType::FirstNonDamaged:
            for (BlockPartContainer& group : containers) {
                // Leaves the loop after the first whole group; once none is whole, nothing shakes.
                if (group.ApplyNonDamagedShake(settings)) break;
            }
            return;
    }
    throw std::out_of_range("shakeType");
}

void BlockPartHandler::ApplyDestroy(const BlockSettings& settings) {
    for (BlockPartContainer& group : containers) group.ApplyDestroy(settings);
}

void BlockPartHandler::ApplyPropertyBlock(const MaterialProperties& properties) {
    for (BlockPartContainer& group : containers) group.ApplyPropertyBlock(properties);
}

void BlockPartHandler::Reset(const BlockSettings& settings, Vector3 position) {
    if (settings.clear) {
        // Forgetting the containers and the flag together lets the next Init() build new groups
        // from a new fracture.
        containers.clear();
        _initialized = false;
        return;
    }
    // The delays run backwards: four groups wait 1, 0.75, 0.5 and 0.25, so the last to crumble is
    // the first to return.
    auto turn = static_cast<float>(containers.size());
    for (BlockPartContainer& group : containers) group.Reset(settings, position, turn-- * PartialDelay());
}

float BlockPartHandler::PartialDelay() const {
    // The longest delay stays 1 however many groups there are; the minimum of 1 avoids dividing by
    // zero when there are none.
    return 1.0f / static_cast<float>(std::max<size_t>(containers.size(), 1));
}

}  // namespace game
