/*
 * Shows damage to a block in one of two ways. An optimized block, unless its kind has
 * `customVisualize`, swaps its whole mesh for splinters that `blockPartHandler` shrinks group by
 * group. A block that is not optimized splits into fragments instead, the biggest one again at
 * each further health group. ShowHit drives both: dust, then damage, then a shudder if health is
 * left, and that shudder also starts the check of the health groups. DropFragments turns the
 * fragments into falling rubble.
 */
#include <algorithm>

#include "digging/blocks/block.h"
#include "digging/blocks/rubble.h"
#include "digging/level/level_data_helper.h"
#include "engine/physics/collider.h"
#include "engine/physics/fracture.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_renderer.h"
#include "engine/tween/tween.h"
#include "engine/world/template.h"
#include "foundation/pooling/object_pools.h"
#include "foundation/pooling/particle_pool_object.h"
#include "foundation/settings/dig_settings_data.h"

namespace game {
namespace {

using engine::Ref;
using engine::SceneObject;
using engine::Vector3;

/// Just enough to show the cracks.
constexpr float kFirstSplitScale = 0.985f;

// The diagonal of the bounding box: 3 by 4 by 12 gives 13. A long thin piece can thus outrank a
// bulkier one.
float SizeOf(const Ref<SceneObject>& fragment) {
    return engine::Length(fragment->GetComponent<engine::Renderer>()->WorldBounds().Size());
}

}  // namespace

// Draws the hit but takes no health itself: the steps below only read CurrentHealth, so the loss
// has to be booked before this call if it is to show.
void Block::ShowHit(Vector3 hitPosition) {
    // Only a solid hull has a closest point.
    const auto hull = dynamic_cast<engine::MeshCollider*>(&*meshCollider);
    if (hull) hull->SetConvex(true);
    // Halfway between the hit and the nearest point of the collider: a hit at height 2 over a
    // surface at height 1 gives 1.5.
    const Vector3 point = (hitPosition + meshCollider->ClosestPoint(hitPosition)) / 2.0f;
    PlayParticle(point);
    ApplyDamage(point);
    if (CurrentHealth() > 0) Shudder();
    // An early return above would skip this and leave the collider convex, which also fills the
    // hollows of the mesh.
    if (hull) hull->SetConvex(false);
}

void Block::PlayParticle(Vector3 point) {
    const BlockData& kind = Data();
    if (_effectsDisabled || !kind.particle) return;
    auto& dust = ObjectPools::CreateObject<ParticlePoolObject>(*kind.particle);
    dust.GetTransform().SetPosition(point + kind.particleOffset);
    dust.Play();
}

void Block::ApplyDamage(Vector3 point) {
    // A progressive block stays whole until its first split, which may be some hits away when its health was raised
    // over its groups.
    if (!optimized || Data().customVisualize) return;
    HideWhole();
    const game::BlockSettings& settings = BlockSettings();
    // Runs on each hit, but the first one counts: its point decides, in levels that sort, which
    // splinters give way first. It has to precede the damage, which needs the containers.
    blockPartHandler.Init(settings, *myShatter, axisType, point + settings.hitOffset,
                          LevelDataHelper::CurrentLevelData().sortBlocks, _propertyBlock);
    blockPartHandler.ApplyDamage(CurrentHealth(), MaxHealth(), settings);
}

void Block::Shudder() {
    // RewardedBlockPopup counts these notices to calm its warning.
    if (Data().usePopup) onPopupNotified.Raise(*this);
    ShakeGold();
    if (optimized) return blockPartHandler.ApplyShake(BlockSettings());

    for (const Ref<SceneObject>& fragment : fragments) {
        // Tagged with the block, whereas AdoptFragments tags its scale tweens with the piece.
        engine::tween::ShakeRotation(fragment->GetTransform(), 0.75f, Vector3(0.02f), 10, 0).Id(GetObject());
    }
    StartRoutine(CheckHealthGroups());
}

void Block::HideWhole() {
    // Once the renderer is off, further hits start no routine. Two hits in the same frame may
    // start two, and the second merely switches it off again.
    if (myRenderer->Enabled()) StartRoutine(HideAtEndOfFrame());
}

// Waits for the end of the frame, so that the pieces made during it are in place before the whole
// mesh disappears.
engine::Routine Block::HideAtEndOfFrame() {
    co_await engine::EndOfFrame();
    myRenderer->SetEnabled(false);
}

// Splits once for each health group that the health has reached, one per frame. With groups at 60,
// 30 and 10 and a level of 0, a hit that leaves 25 splits twice and stops at level 2, because 25
// is above 10.
engine::Routine Block::CheckHealthGroups() {
    while (_currentHealthLevel < std::ssize(Data().healthGroups) &&
           CurrentHealth() <= static_cast<float>(CurrentHealthGroup().health)) {
        co_await engine::EndOfFrame();
        // Pieces made after the break would hang in the air.
        if (IsDestroyed()) co_return;
        SubDivide();
        ShakeGold();
        // Raised last, because SubDivide takes its scale and shatter amount from the group that
        // was just reached.
        ++_currentHealthLevel;
    }
}

// The level may run one past the end, so the index is held at the last group: with 3 groups, level
// 3 still reads index 2. A kind without groups answers with its default.
const HealthGroup& Block::CurrentHealthGroup() const {
    const BlockData& kind = Data();
    if (kind.healthGroups.empty()) return kind.defaultHealth;
    return kind.healthGroups[std::min<size_t>(_currentHealthLevel, kind.healthGroups.size() - 1)];
}

// The first split breaks the whole block, and each later one only the biggest piece, which keeps
// the pieces from growing too unequal.
void Block::SubDivide() {
    if (fragments.empty()) {
        AdoptFragments(Fragment(), kFirstSplitScale);
        return HideWhole();
    }

    // From the back, so that the later of two equals is taken.
    const Ref<SceneObject> biggest = *std::ranges::max_element(fragments.rbegin(), fragments.rend(), {}, SizeOf);
    const std::vector<Ref<SceneObject>> pieces = biggest->GetComponent<engine::Fracture>()->Shatter();
    biggest->GetTransform().SetLocalScale(engine::kOne);
    // Only the list entry goes. `biggest` is a reference of its own, so the object can still be
    // reached below, where it is hidden and not destroyed.
    std::erase(fragments, biggest);
    biggest->GetComponent<engine::Renderer>()->SetEnabled(false);
    AdoptFragments(pieces, CurrentHealthGroup().scale);
}

void Block::AdoptFragments(const std::vector<Ref<SceneObject>>& pieces, float scale) {
    const game::BlockSettings& settings = BlockSettings();
    for (const Ref<SceneObject>& piece : pieces) {
        fragments.push_back(piece);
        // A tween still tagged with the piece jumps to its end, so that it does not compete with
        // the new one over the scale.
        engine::tween::Complete(*piece);
        engine::tween::Scale(piece->GetTransform(), scale, settings.scaleTweenDuration)
            .Ease(settings.scaleTweenEase)
            .Id(*piece);
        // Gives each piece its own Fracture, which SubDivide needs when it later picks that piece
        // as the biggest.
        SetShatterProperties(piece->AddComponent<engine::Fracture>(), axisTypeSub);
    }
}

void Block::DropFragments() {
    const Ref<engine::Transform> parent = GetTransform().Parent();
    // Blocks under one parent throw their pieces from the parent's position; a block without a
    // parent uses its own.
    const Vector3 origin = (parent ? *parent : GetTransform()).Position();
    for (const Ref<SceneObject>& fragment : fragments) {
        rubble::AddHull(*fragment);
        rubble::Throw(fragment->AddComponent<engine::Rigidbody>(), origin, BlockSettings());
        rubble::ShrinkAway(*fragment, BlockSettings());
    }
}

void Block::SetShatterProperties(engine::Fracture& fracture, engine::Axis axis) const {
    // The amount is read now, so a piece carries the count of the level at which it was made into
    // its own later split.
    fracture.settings = rubble::Splinters(CurrentHealthGroup().shatterAmount, axis, 0.75f);
}

std::vector<Ref<SceneObject>> Block::Fragment() { return myShatter->Shatter(); }

void Block::SetAxis(engine::Fracture& fracture, engine::Axis axis) { fracture.settings.axis = axis; }

// Starts from the renderer's present overrides, so that those set elsewhere survive. ApplyDamage
// hands the same `_propertyBlock` to the splinters, so they match the block only if this runs
// before the first damage.
void Block::SetMaterialProperties(float strength, engine::TexturePtr texture) {
    _propertyBlock = myRenderer->overrides;
    _propertyBlock.SetFloat(engine::material_property::kIndirectIntensity, strength);
    _propertyBlock.SetTexture(engine::material_property::kBaseMap, std::move(texture));
    myRenderer->overrides = _propertyBlock;
}

// Moves the vertices and leaves the transform alone. Calls add up: two offsets of 1 shift the mesh
// by 2.
void Block::AddMeshOffset(Vector3 offset) {
    // Other blocks may share the mesh.
    filter->mesh = std::make_shared<engine::Mesh>(*filter->mesh);
    for (Vector3& position : filter->mesh->positions) position += offset;
    // Bounds do not follow the positions by themselves.
    filter->mesh->RecalculateBounds();
}

}  // namespace game
