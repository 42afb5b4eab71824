#pragma once

#include <array>
#include <vector>

#include "engine/math/color.h"
#include "engine/render/mesh.h"

/// The canteen: the serving line, the kitchen stations, the tables and what cleans up after them.
/// Each stands on its origin with its front (the side that people use) to +Z, unless it says otherwise.
namespace content::props {

// The serving line. Diners walk along the front; food is put in from the back.
inline constexpr float kCounterHeight = 0.82f;
inline constexpr float kCounterDepth = 0.86f;
/// A counter of any length along X, with a sneeze guard over its back half and a tray rail along its front.
engine::MeshPtr ServingCounter(float length);
inline constexpr float kFoodCounterLength = 1.5f;
/// Where a counter's food stands: the floor of the steel well let into its top.
inline constexpr engine::Vector3 kFoodWell{0, kCounterHeight + 0.01f, -0.06f};
/// A counter segment with a well for food and a tag of the food's colour on its guard.
engine::MeshPtr FoodCounter(engine::Color tag);
/// Clean trays piled on a trolley, where the line starts.
engine::MeshPtr TrayStack();

// The kitchen stations. Each is under 600 triangles; its spots are where new food appears.
inline constexpr engine::Vector3 kStationSize{1.4f, 1.0f, 0.9f};
/// A stove with a pot of soup and a ladle in it; bowls appear on the shelf at its side.
engine::MeshPtr SoupStation();
inline constexpr engine::Vector3 kSoupSurface{-0.15f, 1.36f, -0.05f};
inline constexpr std::array<engine::Vector3, 2> kSoupSpots{{{0.42f, 0.96f, 0.12f}, {0.42f, 0.96f, -0.18f}}};
/// A griddle on a cart with sausages on it; hot dogs appear on its side board.
engine::MeshPtr SausageStation();
inline constexpr engine::Vector3 kGrillSurface{-0.15f, 0.96f, 0};
inline constexpr std::array<engine::Vector3, 2> kSausageSpots{{{0.45f, 0.94f, 0.12f}, {0.45f, 0.94f, -0.18f}}};
/// A crate of apples on a stand; apples appear on the board at its side.
engine::MeshPtr AppleStation();
inline constexpr std::array<engine::Vector3, 2> kAppleSpots{{{0.45f, 0.96f, 0.12f}, {0.45f, 0.96f, -0.15f}}};
/// A table with a chopping board, a loaf and the fillings. Bread, filling and bread are piled on the board.
engine::MeshPtr SandwichStation();
inline constexpr engine::Vector3 kSandwichBoard{0.25f, 0.975f, 0.05f};
/// Where the ingredients wait, hidden, before they jump onto the board.
inline constexpr engine::Vector3 kBreadSpot{-0.38f, 1.05f, -0.05f};
inline constexpr engine::Vector3 kFillingSpot{-0.12f, 1.0f, 0.22f};
/// The ingredients, each resting on its origin, and the height that each adds to the pile.
engine::MeshPtr SandwichBread();
engine::MeshPtr SandwichFilling();
inline constexpr float kBreadThickness = 0.07f;
inline constexpr float kFillingThickness = 0.07f;

// The tables. A desk is a table with a bench on each side, for 2 or 4 diners.
/// Sitting clips rest on a seat of this height: the benches are made for them.
inline constexpr float kBenchHeight = 0.35f;
inline constexpr float kTableHeight = 0.6f;
/// A desk along X, its benches towards +Z and -Z.
engine::MeshPtr MessDesk(int seats);
/// The place where a diner sits, straight below the middle of the seat, and which way it faces.
struct SeatPlace {
    engine::Vector3 sitPoint;
    float yaw;
    /// The middle of the diner's part of the table top: for the plate, the dirt and the sponge.
    engine::Vector3 place;
};
SeatPlace DeskSeat(int seats, int index);
/// Stains, spills and crumbs on one place of a table, lying on its origin. Shown only while the place is dirty.
engine::MeshPtr TableDirt();
/// A path over one place that a sponge follows while it wipes, from the place's middle.
std::vector<engine::Vector3> SpongePath();
engine::MeshPtr Sponge();
/// A thick "!" that stands over a dirty place. It stands on its origin and is 0.6 tall.
engine::MeshPtr ExclamationMark();

// Cleaning up.
/// A hood dishwasher with a rack of plates going in and clean plates stacked on the far side.
engine::MeshPtr PlateCleaner();
/// Where dirty plates are put down: on the loading table in front of the rack.
inline constexpr engine::Vector3 kPlateCleanerDrop{-0.7f, 0.84f, 0.2f};
inline constexpr engine::Vector3 kPlateCleanerSize{2.1f, 1.75f, 0.9f};
engine::MeshPtr TrashBin();

// Dressing for the walls. Each lies flat against a wall at z = 0 and faces +Z; its lowest edge is at y = 0.
/// A board with the day's foods on it, its frame of this width and height, centred on x = 0.
inline constexpr engine::Vector2 kMenuBoardSize{2.12f, 1.42f};
engine::MeshPtr MenuBoard();
/// The kitchen's hatch into the hall, its shutter half up.
engine::MeshPtr ServingHatch(float width);
/// A steel hood with its duct, for over the stations. Its lower rim is at y = 0.
engine::MeshPtr ExtractorHood(float width);
/// White glazed tiles, for behind the kitchen and the serving line.
engine::MeshPtr WallTiles(float width, float height);

}  // namespace content::props
