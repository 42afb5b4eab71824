/*
 * Builds the block data a tunnel is dug from, as named assets. Plain() makes the data for one kind
 * in one area, and Cage() makes a caged version that points back to it. Areas differ in health but
 * share material and chips, whose names leave the area out. A cage takes its name and material
 * from the plain data, so that has to be made first.
 */
#include "content/scenes/dig/block_kinds.h"

#include <fmt/format.h>

#include "content/art/particles.h"
#include "content/art/sounds.h"
#include "content/scenes/prison/prison_scenery.h"
#include "content/templates/feedback.h"
#include "content/templates/treasure.h"
#include "foundation/pooling/particle_pool_object.h"

namespace content::block_kinds {
namespace {

using game::BlockData;

constexpr float kCageHardness = 1.6f;
/// From the tool's tip towards the cut, where the neighbours do not hide it.
constexpr engine::Vector3 kParticleOffset{0, 0, 0.6f};

/// What the areas share of a kind.
struct BlockLook : engine::Asset {
    engine::MaterialPtr material;
    engine::Ref<engine::Template> chips;
};

BlockLook& LookOf(const std::string& name, const BlockKind& kind) {
    return engine::Assets::Define<BlockLook>(name, [&](BlockLook& look) {
        look.material = MakeUndergroundMaterial();
        look.material->texture = block_art::Texture(kind.pattern, kind.color, kind.accent);
        // The colour is copied into the recipe, which may run after the reference to the kind has
        // gone.
        look.chips = engine::Template::Define("Chips_" + name, [color = kind.color](engine::SceneObject& root) {
            root.GetTransform().SetLocalScale(engine::Vector3(0.75f));
            root.AddComponent<game::ParticlePoolObject>().particle = particles::Debris(root.AddChild("Chips"), color);
        });
    });
}

std::string RemoteId(const TunnelLayout& layout, std::string_view kindId, int area) {
    return fmt::format("{}_{}_{}", layout.name, kindId, area);
}

// Scales the area's base health and rounds to a whole number: a base of 25 at the cage's 1.6 gives
// 40.
int Health(const TunnelLayout& layout, int area, float hardness) {
    return engine::RoundToInt(static_cast<float>(layout.areas.at(area).health) * hardness);
}

}  // namespace

BlockData& Plain(const TunnelLayout& layout, const std::string& kindId, int area) {
    const BlockKind& kind = layout.Kind(kindId);
    return engine::Assets::Define<BlockData>(RemoteId(layout, kindId, area), [&](BlockData& data) {
        // A wall takes the shared reward id instead of its kind and spawns no gems. Its remoteId
        // still carries kind and area.
        data.usePopup = kindId == TunnelLayout::kWall;
        data.id = data.usePopup ? BlockData::kRewardId : kindId;
        data.remoteId = data.Name();
        data.defaultHealth.health = Health(layout, area, kind.hardness);
        data.gemSpawnEnabled = !data.usePopup;

        const BlockLook& look = LookOf(layout.name + "_" + kindId, kind);
        data.material = look.material;
        data.texture = look.material->texture;
        data.particle = look.chips;
        data.particleOffset = kParticleOffset;
        data.destroySound = SoundClip(kind.sound);
        // Other kinds keep the default break and scale settings, so whatever every kind needs has
        // to be set above this.
        if (!kind.progressive) return;

        data.breakCount = 6;
        data.scaleInterval = 0.04f;
        data.minScale = 0.75f;
        data.maxScale = 0.88f;
        data.SetHealthGroupAuto();
    });
}

BlockData& Cage(const TunnelLayout& layout, BlockData& plain, int area, bool isMain) {
    return engine::Assets::Define<BlockData>(plain.Name() + (isMain ? "_cage" : "_cage_part"), [&](BlockData& data) {
        data.id = "cage";
        // Made from "cage" and not from the plain kind, so main blocks and parts in one area share
        // a remote id whatever rock they replace.
        data.remoteId = RemoteId(layout, data.id, area);
        data.defaultHealth.health = Health(layout, area, kCageHardness);
        data.hasDependency = data.customVisualize = true;
        data.dependencyBlockData = plain;
        // Worn if the block comes back as rock after a catch.
        data.material = plain.material;
        if (!isMain) return;

        data.cageBlock = true;
        // Takes the maximum health, so the health has to be set before this.
        data.blockHealthVisualizer = treasure::Cage(data.MaxHealth());
        data.particle = ParticleTemplate("sparks");
        data.particleOffset = kParticleOffset;
        data.destroySound = SoundClip("metal_burst");
    });
}

}  // namespace content::block_kinds
