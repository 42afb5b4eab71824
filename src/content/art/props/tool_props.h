#pragma once

#include <string>

#include "engine/math/color.h"
#include "engine/render/mesh.h"
#include "engine/render/texture.h"

/// The pickaxes and drills: the model in the hand and the picture on the shop's card, which agree in shape and colour.
namespace content::tool_props {

enum class Shape {
    /// A plain two-pointed head.
    Pickaxe,
    /// A pick on one side and a broad blade on the other, with a taped grip.
    Mattock,
    /// A short pick, one for each hand.
    TwinPickaxe,
    /// Crystal points on a gold collar.
    CrystalPickaxe,
    Drill,
    /// A longer bit, a battery under the grip and a side handle.
    PowerDrill,
    /// A crystal bit on a purple body.
    CrystalDrill,
};

struct Look {
    Shape shape = Shape::Pickaxe;
    engine::Color metal;
    engine::Color handle;
};

bool IsDrill(Shape shape);

/// As a hand anchor holds it: the handle up +Y, a drill's bit along +Z.
engine::MeshPtr Mesh(const std::string& name, const Look& look);
/// 120 units square.
engine::SpritePtr Picture(const std::string& name, const Look& look);

}  // namespace content::tool_props
