#pragma once

#include <string>

#include "engine/world/component.h"

namespace engine {
class Renderer;
class Template;
}  // namespace engine

namespace game {

class Currency;
class ObjectToggleIdContainer;

namespace ResourceId {
inline constexpr char Dynamite[] = "dynamite";
}

/// An object that can be carried and stacked. Copies come from the object pools.
class ResourceItem : public engine::Component {
public:
    // Authored.
    engine::Ref<Currency> currency;
    /// Whether it is credited, rather than stacked, when picked up from the world.
    bool pickable = false;
    /// Storages accept it beyond their capacity.
    bool ignoreMax = false;
    int value = 1;
    bool useCustomItemSize = false;
    engine::Ref<engine::Renderer> model;
    /// The room that it takes in a pile.
    engine::Vector3 itemSize = engine::kZero;
    /// Whether its world scale is `staticScale` under any parent.
    bool useStaticScale = false;
    engine::Vector3 staticScale = engine::kOne;
    engine::Ref<ObjectToggleIdContainer> objectToggleIdContainer;

    /// The authored fields of a carried item's template.
    static ResourceItem& Of(engine::Template& itemTemplate);

    /// What one item is worth: the remote value of its currency, or else `value`.
    int Value() const;
    void CalculateItemSize();
    /// Shows or hides a named variant of the model.
    void SetToggle(const std::string& id, bool state);
    /// Shrinks away over the duration, and goes back to its pool as long after that.
    void Destroy(float duration);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Vector3 _scale = engine::kOne;
};

}  // namespace game
