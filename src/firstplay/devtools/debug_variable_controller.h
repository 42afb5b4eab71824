#pragma once

#include "engine/world/component.h"
#include "firstplay/devtools/debug_item.h"

namespace engine {
class LayoutGroup;
class Template;
}  // namespace engine

namespace game {

class DebugSlider;

namespace DebugId {

/// An id with a version. The slider list shows the highest versions first.
std::string GetId(int x, int y, int z, std::string_view id);

}  // namespace DebugId

/// Builds a slider for every number that a component offers, and hands each change back to its owners.
class DebugVariableController : public engine::Component {
public:
    // Authored.
    /// Of a DebugSlider.
    engine::Ref<engine::Template> sliderTemplate;
    engine::Ref<engine::Transform> content;
    /// Optional.
    engine::Ref<engine::LayoutGroup> layoutGroup;

    void CheckDebuggableItems();
    void UpdateDictionary(const IDebugItem& item);
    void UpdateLayout();
    void SetVariableValues(IDebugItem& item) const;

private:
    void OnEnable() override;
    void OnSliderRoundValueChanged(const std::string& id);
    void SortRows();

    std::map<std::string, engine::Ref<DebugSlider>> _rows;
    /// False while the values are being collected.
    bool _canSetValues = false;
};

/// A sample of a component with numbers to tune.
class DebugVariableTest : public engine::Component, public IDebugItem {
public:
    // Authored.
    std::string id = "Storage";
    int capacity = 5;
    float offset = 0.05f;

    std::vector<DebugSliderData> GetData() const override;
    void SetValues(const Values& data) override;
};

}  // namespace game
