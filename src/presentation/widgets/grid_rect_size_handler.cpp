/*
 * Recounts the active items on enabling and each frame, and resizes the rectangle when the count
 * changes. The row height comes from whichever size getter is assigned.
 */
#include "presentation/widgets/grid_rect_size_handler.h"

#include <algorithm>

#include "engine/ui/layout.h"
#include "foundation/utilities/activity_state_item.h"

namespace game {

float GridSizeGetter::CellSizeY() const { return gridLayoutGroup->cellSize.y; }
float GridSizeGetter::SpacingY() const { return gridLayoutGroup->spacing.y; }

float VerticalSizeGetter::SpacingY() const { return verticalLayoutGroup->spacing; }

int GridRectSizeHandler::CountItems() const {
    return std::ranges::count_if(items, [](const auto& item) { return item && item->IsActive(); });
}

void GridRectSizeHandler::Reload() {
    const int count = CountItems();
    noItemFoundEffects.SetActivity(count > 0);
    // _total starts at -1, so the first pass sets the height even for no items.
    if (std::exchange(_total, count) != count) ApplySize(count);
}

void GridRectSizeHandler::ApplySize(int count) {
    // Seven items at three a row make 3 rows; without the cast the division would give 2.
    const float rows = std::ceil(static_cast<float>(count) / cellSize);
    rect->SetHeight(baseOffset + rows * (sizeGetter->CellSizeY() + sizeGetter->SpacingY()));
}

}  // namespace game
