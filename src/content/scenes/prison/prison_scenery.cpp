/*
 * Builds a prison's still scenery by passing one BuildingSite through the builders in turn. All
 * but the countryside also get the PrisonScenery, to hand back the pieces that the rules move or
 * switch. Finish comes after the last builder, and the mop floor then gets a navigation surface of
 * its own.
 */
#include "content/scenes/prison/prison_scenery.h"

#include "content/scenes/prison/building_site.h"
#include "engine/navigation/nav_surface.h"
#include "engine/world/scene_object.h"

namespace content {
namespace {

void AddMopNavigation(engine::SceneObject& root) {
    engine::SceneObject& object = root.AddChild("MopNavigation");
    auto& floor = object.AddComponent<engine::NavVolume>();
    floor.kind = engine::NavVolume::Kind::Floor;
    // Lowered by half its height of 0.2, so its top face lies at y 0.
    floor.center = plan::kMopFloor.Center() - Vector3(0, 0.1f, 0);
    // Wider by what the mesh keeps from its edges.
    floor.size = plan::kMopFloor.Size() + Vector3(0.6f, 0.2f, 0.6f);
    floor.area = plan::kMopArea;
    floor.agentType = plan::kMopAgentType;

    auto& surface = object.AddComponent<engine::NavSurface>();
    surface.agentType.name = plan::kMopAgentType;
    surface.collect = engine::NavCollect::Children;
}

}  // namespace

PrisonScenery AddPrisonScenery(engine::SceneObject& root, const PrisonLayout& layout) {
    BuildingSite site(root, layout);
    PrisonScenery scenery;
    BuildCellBlock(site, scenery);
    BuildYard(site, scenery);
    BuildCountryside(site);
    BuildUnderground(site, scenery);
    site.Finish(scenery);
    AddMopNavigation(root);
    return scenery;
}

engine::MaterialPtr MakeUndergroundMaterial() {
    engine::MaterialPtr material = engine::MakeLitMaterial();
    material->glow = 0.72f;
    return material;
}

}  // namespace content
