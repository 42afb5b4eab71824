#pragma once

#include <vector>

#include "presentation/effects/effects_container.h"

namespace engine {
class ColumnLayout;
class GridLayout;
class UiRect;
}  // namespace engine

namespace game {

class ActivityStateItem;

/// Tells how much height one row of a layout takes.
class RectSizeGetter : public engine::Component {
public:
    virtual float CellSizeY() const = 0;
    virtual float SpacingY() const = 0;
};

class GridSizeGetter : public RectSizeGetter {
public:
    // Authored.
    engine::Ref<engine::GridLayout> gridLayoutGroup;

    float CellSizeY() const override;
    float SpacingY() const override;
};

class VerticalSizeGetter : public RectSizeGetter {
public:
    // Authored.
    engine::Ref<engine::ColumnLayout> verticalLayoutGroup;
    float sizeY = 0;

    float CellSizeY() const override { return sizeY; }
    float SpacingY() const override;
};

/// Keeps a rectangle as tall as the rows that its active items fill.
class GridRectSizeHandler : public engine::Component {
public:
    // Authored.
    float baseOffset = 0;
    int cellSize = 1;  ///< Items in a row.
    engine::Ref<engine::UiRect> rect;
    engine::Ref<RectSizeGetter> sizeGetter;
    std::vector<engine::Ref<ActivityStateItem>> items;
    /// Played while there ARE items, and reset while there are none.
    EffectsContainer noItemFoundEffects;

    /// Sets the height also when the number of items is the same.
    void ReloadOnEditor() { ApplySize(CountItems()); }

private:
    void OnEnable() override { Reload(); }
    void OnFrame() override { Reload(); }
    void Reload();
    int CountItems() const;
    void ApplySize(int count);

    int _total = -1;
};

}  // namespace game
