#pragma once

#include <array>
#include <functional>
#include <string_view>

#include "content/art/mesh_builder.h"
#include "engine/math/shapes.h"
#include "engine/world/scene.h"

namespace game {
class LightManager;
}

namespace content {
struct Level;
}

/// The building of a work room: a tiled floor between a tall back wall and two lower side wings, the yard before the
/// low front wall, the roofs around it as the camera sees them from above, and the way out in the back wall. What tells
/// one room from another is passed in: its size, its colours and where its passages and door are.
namespace content::room_shell {

using engine::Bounds;

inline constexpr float kBackWallHeight = 3.6f;
inline constexpr float kWingHeight = 2.3f;
inline constexpr float kDadoHeight = 1.1f;
inline constexpr float kCoping = 0.3f;
/// Further than any camera sees.
inline constexpr float kFar = 34;

/// The floor inside the walls: from -halfWidth to halfWidth across, and from the back wall to the front one.
struct Size {
    float halfWidth;
    float backZ;
    float frontZ;
};

/// The walls' paint: `trim` up to the dado and `wall` above, and the roofs beyond them.
struct Colors {
    Color wall;
    Color trim;
    Color roof;
};

/// The meshes are merged as they are put up: the floor, which casts no shadow, and what stands. The colliders go under
/// `obstacles`, which the navigation keeps everyone out of.
struct Shell {
    engine::SceneObject& obstacles;
    MeshBuilder ground, solids;

    /// Puts the obstacles under `root`.
    explicit Shell(engine::SceneObject& root);

    MeshBuilder::Shape Block(const Bounds& box, Color color) { return solids.Box(box.Size(), color).At(box.Center()); }
    MeshBuilder::Shape Put(const engine::MeshPtr& mesh, Vector3 position, float yaw = 0) {
        return solids.Add(*mesh).Turn(0, yaw).At(position);
    }
    MeshBuilder::Shape Paint(Vector2 size, Color color, Vector3 position) {
        return ground.Rectangle(size.x, size.y, color).Turn(-90).At(position);
    }
    void Bar(const Bounds& box);
    /// The box and its mirror image across the room.
    void BarBothSides(const Bounds& box);
};

/// Twelve tiles across and twenty deep; `tile` gives each its colour from its middle and whether it is one of the
/// checkerboard's first squares.
void PaintTiles(Shell& shell, const Size& size, Color (*tile)(Vector3 middle, bool checker));

/// The yard before the building: a strip of concrete along the front wall, and grass beyond.
void PaintYard(Shell& shell, const Size& size);

/// Painted up to the dado. With `bothSides`, its mirror image across the room goes up too.
void AddWall(Shell& shell, const Bounds& box, const Colors& colors, bool bothSides);

/// The back wall, and side walls on both sides with a passage through each, centred on `passageEnd`'s Z, whose end is
/// `passageEnd`.
void AddWallsWithPassages(Shell& shell, const Size& size, const Colors& colors, Vector3 passageEnd, float passageWidth);

/// The wall nearest the camera, cut down so that it hides nobody, and the roofs over the wings and beyond the back
/// wall.
void AddFrontWallAndRoofs(Shell& shell, const Size& size, const Colors& colors);

/// Air conditioners and skylights on the wings' roofs at these depths, vents and skylights on the back roof, and trees
/// in the yard.
void DressRoofs(Shell& shell, const Size& size, std::array<float, 2> conditionersZ, std::array<float, 2> skylightsZ);

/// The doorway with its swing doors at `door`, in the back wall, under the sign of the prison's pickaxe.
void AddExitDoor(Shell& shell, engine::SceneObject& root, Vector3 door, Color frame, Color doors);

/// The floor and the building as renderers under `root`, from the meshes put up; the sun as the rooms have it.
void Finish(Shell& shell, engine::SceneObject& root, std::string_view name, game::LightManager& lights);

/// A hall with a passage through each side wall, whose floor all the way out to the passages' ends is walked on.
struct PassageHall {
    std::string_view name;
    Size size;
    Colors colors;
    /// The end of the passage in the left wall; the right one is its mirror image.
    Vector3 passageEnd;
    float passageWidth;
};

/// Puts up such a hall under the scene's "Hall": its walls, the roofs with their dressing, whatever `furnish` paints on
/// its floor and puts up inside, and the navigation over all that can be walked on.
void BuildPassageHall(Level& level, const PassageHall& hall,
                      const std::function<void(Shell& shell, engine::SceneObject& root)>& furnish);

}  // namespace content::room_shell
