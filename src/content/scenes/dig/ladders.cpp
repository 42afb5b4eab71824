#include "content/scenes/dig/ladders.h"

#include <fmt/format.h>

#include "content/art/props/mine_props.h"
#include "content/layers.h"
#include "content/scenes/dig.h"
#include "digging/ladders/ladder_controller.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/spline/spline.h"
#include "engine/world/template.h"
#include "prison/rooms/prison_room.h"

namespace content {
namespace {

using engine::SceneObject;
using engine::Vector3;
using game::LadderController;

/// From the tunnel's floor to just above the cell's.
constexpr int kSegments = 16;
/// The climber is in the plane of the blocks, and the rungs are this far behind it.
constexpr float kRungDepth = 0.32f;
/// A ladder that grows down probes upwards, and a ray passes out of the block that it starts in. So the probe hangs a
/// little more than a block below the last rung, where it meets the underside of the first block that stands.
constexpr float kProbeDrop = 1.5f;

void AddPiece(SceneObject& holder, const engine::MeshPtr& mesh, float height = 0) {
    auto& renderer = holder.AddChild("Wood", {0, height, -kRungDepth}).AddComponent<engine::MeshRenderer>();
    static const engine::MaterialPtr material = MakeUndergroundMaterial();
    renderer.mesh = mesh;
    renderer.SetMaterial(material);
    renderer.receiveShadows = false;
}

engine::Template& SegmentTemplate() {
    return engine::Template::Define("LadderSegment",
                                    [mesh = props::LadderSegment()](SceneObject& root) { AddPiece(root, mesh); });
}

void AddModel(LadderController& ladder) {
    static const engine::MeshPtr end = props::LadderEnd();
    SceneObject& model = ladder.GetObject().AddChild("Model");
    ladder.modelFolder = model.GetTransform();
    ladder.middleTemplate = SegmentTemplate();

    SceneObject& top = model.AddChild("Top");
    AddPiece(top, end, LadderController::TopSize);
    ladder.top = top.GetTransform();

    const float drop = ladder.isUp ? 0 : kProbeDrop;
    SceneObject& bot = model.AddChild("Probe", {0, -drop, 0}).AddChild("Bot");
    AddPiece(bot, end, drop);
    ladder.bot = bot.GetTransform();
}

void AddPath(LadderController& ladder) {
    SceneObject& object = ladder.GetObject();
    ladder.spline = object.AddComponent<engine::Spline>();
    ladder.spline->shape = engine::SplineShape::Straight;
    ladder.topPoint = ladder.spline->AddPoint(engine::kZero, "TopPoint");
    ladder.botPoint = ladder.spline->AddPoint(engine::kZero, "BotPoint");
    ladder.topPointTemp = object.AddChild("TopMount").GetTransform();
    ladder.botPointTemp = object.AddChild("BotMount").GetTransform();

    // Wider than the shaft, so that it is found from the rim.
    SceneObject& trigger = object.AddChild("Reach");
    trigger.SetLayer(layers::kLadder);
    auto& box = trigger.AddComponent<engine::BoxCollider>();
    box.SetTrigger(true);
    box.SetSize({plan::kShaftWidth + 0.4f, 1, plan::kShaftWidth});
    box.SetCenter({0, -0.5f, 0});
    ladder.trigger = trigger.GetTransform();
}

}  // namespace

LadderController& AddLadder(SceneObject& parent, int cell) {
    const plan::Cell place = plan::CellAt(cell);
    SceneObject& object = parent.AddChild(fmt::format("Ladder{}", cell), place.ladder);
    auto& ladder = object.AddComponent<LadderController>();
    ladder.isUp = cell > 0;
    ladder.maxLenght = kSegments;
    ladder.createAtStart = 1;
    ladder.hitLayers = engine::LayerMask::Of({layers::kBlock});
    ladder.constraints = engine::BodyConstraints::FreezePositionZ;
    if (ladder.isUp) object.GetTransform().SetLocalEulerAngles({0, 180, 180});
    ladder.topSnapPoint =
        parent.AddChild(fmt::format("LadderExit{}", cell), place.exit.position, place.exit.Angles()).GetTransform();
    AddModel(ladder);
    AddPath(ladder);
    return ladder;
}

void AddLadders(DigLevel& dig) {
    SceneObject& ladders = dig.scene.Add("Ladders");
    for (int cell = 0; cell < plan::kCellCount; ++cell) {
        LadderController& ladder = AddLadder(ladders, cell);
        if (dig.rooms[cell]) dig.rooms[cell]->ladderController = ladder;
    }
}

}  // namespace content
