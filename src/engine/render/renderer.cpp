#include "engine/render/renderer.h"

#include <algorithm>

namespace engine {
namespace {

const MaterialPtr& PlainMaterial(bool lit) {
    static const MaterialPtr kLit = MakeLitMaterial();
    static const MaterialPtr kUnlit = MakeUnlitMaterial();
    return lit ? kLit : kUnlit;
}

}  // namespace

Renderer::Renderer(bool lit) : castShadows(lit), _fallback(PlainMaterial(lit)), _slots{{_fallback}} {
    executionOrder = kEngineOrder;
}

const MaterialPtr& Renderer::OwnMaterial(int slot) {
    Slot& entry = _slots.at(slot);
    if (!entry.owned) entry = {std::make_shared<Material>(*entry.material), true};
    return entry.material;
}

void Renderer::SetMaterial(MaterialPtr material, int slot) {
    if (slot >= MaterialCount()) _slots.resize(slot + 1, {_fallback});
    Slot& entry = _slots.at(slot);
    if (entry.material != material) entry = {material ? std::move(material) : _fallback};
}

void Renderer::OnEnable() { _listing.Set(this, true); }
void Renderer::OnDisable() { _listing.Set(this, false); }

float MaxScale(const Matrix4& matrix) {
    return std::max({glm::length(matrix[0]), glm::length(matrix[1]), glm::length(matrix[2])});
}

}  // namespace engine
