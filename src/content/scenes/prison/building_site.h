#pragma once

#include <functional>
#include <map>
#include <random>
#include <tuple>

#include "content/art/mesh_builder.h"
#include "content/scenes/prison/prison_scenery.h"

namespace content {

/// How a part of the scenery is drawn.
enum class Coat {
    Solid,
    /// Takes shadows but casts none.
    Ground,
    /// Drawn as the ground, but only at high graphics quality: tufts, flowers and the like.
    Clutter,
    Underground,
    /// Adds its colour to what is behind it, always or only by night.
    Glow,
    NightGlow,
};

/// Gathers a prison's scenery as it is put up, and merges it into chunks small enough to be culled.
class BuildingSite {
public:
    BuildingSite(engine::SceneObject& root, const PrisonLayout& prisonLayout);

    const PrisonLayout& layout;

    /// The chunk for whatever stands around a point. Shapes are added to it in world space.
    MeshBuilder& Chunk(Vector3 point, Coat coat = Coat::Solid);
    MeshBuilder::Shape Put(const engine::MeshPtr& mesh, const plan::Place& place, Coat coat = Coat::Solid,
                           float scale = 1);
    MeshBuilder::Shape Block(const engine::Bounds& box, Color color, Coat coat = Coat::Solid);
    /// Covers an area, at its top, with tiles of about `size` that each take the colour of their middle.
    void Pave(const engine::Bounds& area, float size, const std::function<Color(Vector3)>& colorAt);
    /// Draws a piece of furniture and makes it solid.
    void Furnish(const plan::Furniture& piece);
    /// A mesh on an object of its own, for the rules to move or switch.
    engine::MeshRenderer& AddPiece(std::string name, engine::MeshPtr mesh, const plan::Place& place);
    /// The same for a piece in front of the cut, which goes with the foreground.
    engine::MeshRenderer& AddFrontPiece(std::string name, engine::MeshPtr mesh, const plan::Place& place);

    // Colliders.
    engine::SceneObject& AddFloor(const engine::Bounds& box);
    void AddObstacle(const engine::Bounds& box);

    /// The site's own dice: the same prison every time, and the game's luck is left alone.
    float Random(float min, float max);
    int Seed() { return static_cast<int>(_dice() % 1000); }

    void Finish(PrisonScenery& scenery);

private:
    /// Coat, whether in front of the cut, column and row.
    using ChunkKey = std::tuple<Coat, bool, int, int>;

    engine::SceneObject& _root;
    engine::SceneObject& _foreground;
    engine::SceneObject& _colliders;
    engine::SceneObject& _obstacles;
    std::map<ChunkKey, MeshBuilder> _chunks;
    std::map<plan::Prop, engine::MeshPtr> _furniture;
    std::minstd_rand _dice;
};

void AddBoxCollider(engine::SceneObject& object, const engine::Bounds& localBox);

// The stages of the work, each in a file of its own.
void BuildCellBlock(BuildingSite& site, PrisonScenery& scenery);
void BuildYard(BuildingSite& site, PrisonScenery& scenery);
void BuildCountryside(BuildingSite& site);
void BuildUnderground(BuildingSite& site, PrisonScenery& scenery);

/// The land reaches this far, which is further than any camera sees.
inline constexpr engine::Bounds kLand{{-79.2f, 0, -14}, {26.4f, 0, 46}};
/// The far side of the building behind the cells.
inline constexpr float kBuildingBackZ = 4.0f;

}  // namespace content
