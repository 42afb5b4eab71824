/*
 * Gathers the numbers of all IDebugItem components into one slider row per id. Enabling the
 * controller collects them, makes missing rows and refreshes the rest. Later, a changed row raises
 * its event, and the controller looks up the items that offer that id and hands them the values of
 * all rows.
 */
#include "firstplay/devtools/debug_variable_controller.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <optional>
#include <regex>

#include "engine/ui/layout.h"
#include "engine/ui/ui_rect.h"
#include "engine/world/template.h"
#include "firstplay/devtools/debug_slider.h"

namespace game {
namespace {

/// Empty, which is less than any version, for an id without one.
std::optional<std::array<double, 3>> VersionOf(const std::string& id) {
    static const std::regex kVersion(R"(\[v(\d+)\.(\d+)\.(\d+)\])");
    std::smatch parts;
    if (!std::regex_search(id, parts, kVersion)) return std::nullopt;
    // Parts compare as numbers, so "[v1.10.0] a" ranks above "[v1.9.2] b", which as text would be
    // the other way round.
    return std::array{std::stod(parts[1]), std::stod(parts[2]), std::stod(parts[3])};
}

}  // namespace

std::string DebugId::GetId(int x, int y, int z, std::string_view id) {
    return fmt::format("[v{}.{}.{}] {}", x, y, z, id);
}

void DebugVariableController::OnEnable() {
    CheckDebuggableItems();
    UpdateLayout();
}

void DebugVariableController::CheckDebuggableItems() {
    // Refreshing a row raises its change event. With the flag down, SetVariableValues ignores it,
    // so rows not yet refreshed cannot overwrite the items' current values.
    _canSetValues = false;
    for (const auto& item : engine::FindComponents<IDebugItem>(engine::Inactive::Include)) UpdateDictionary(*item);
    _canSetValues = true;
}

void DebugVariableController::UpdateDictionary(const IDebugItem& item) {
    for (const DebugSliderData& data : item.GetData()) {
        // Makes an empty entry for a new id. Items that share an id share the row, which shows the
        // value collected last.
        engine::Ref<DebugSlider>& row = _rows[data.id];
        if (row) {
            row->SetValue(data.value, true);
            continue;
        }
        row = sliderTemplate->Instantiate(content).GetComponent<DebugSlider>();
        // Init has to precede SortRows, which reads the id from the row's data.
        row->Init(data.id, data);
        row->onRoundValueChanged.Add(this, [this](const std::string& id, float) { OnSliderRoundValueChanged(id); });
        SortRows();
    }
}

void DebugVariableController::SortRows() {
    // The map is in the order of the ids, which a stable sort keeps within each version.
    std::vector<engine::Ref<DebugSlider>> rows;
    for (const auto& [id, row] : _rows) rows.push_back(row);
    std::ranges::stable_sort(rows, std::greater{}, [](const auto& row) { return VersionOf(row->Data().id); });
    // Sending each row to the end in turn leaves the siblings in the order of `rows`.
    for (const auto& row : rows) row->GetTransform().SetAsLastSibling();
}

void DebugVariableController::UpdateLayout() {
    if (layoutGroup) engine::RebuildLayout(*layoutGroup->GetComponent<engine::UiRect>());
}

void DebugVariableController::OnSliderRoundValueChanged(const std::string& id) {
    for (const auto& item : engine::FindComponents<IDebugItem>()) {
        for (const DebugSliderData& data : item->GetData()) {
            if (data.id == id) SetVariableValues(*item);
        }
    }
}

void DebugVariableController::SetVariableValues(IDebugItem& item) const {
    if (!_canSetValues) return;
    IDebugItem::Values values;
    // Every row goes in, not just the changed one, so an item must pick out its own ids.
    for (const auto& [id, row] : _rows) values[id] = row->Data();
    item.SetValues(values);
}

std::vector<DebugSliderData> DebugVariableTest::GetData() const {
    return {{id + "_capacity", static_cast<float>(capacity), 0, {1, 30}}, {id + "_offset", offset, 2, {-5, 10}}};
}

void DebugVariableTest::SetValues(const Values& data) {
    // `at` throws for an id without a row; both ids have one once GetData has been collected.
    capacity = engine::TruncateToInt(data.at(id + "_capacity").value);
    offset = data.at(id + "_offset").value;
}

}  // namespace game
