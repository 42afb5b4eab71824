/*
 * Scrolls through a long list with a small set of reused cells. ReloadData sizes the content for
 * the full count and marks the cells as unfilled; ShowCellsInView, run then and after each frame,
 * finds the items in view, and Show places and fills only those cells whose item has changed.
 */
#include "engine/ui/recycling_list.h"

#include <algorithm>

#include "engine/ui/alignment.h"
#include "engine/ui/scroll_view.h"
#include "engine/world/template.h"

namespace engine {

void RecyclingList::ReloadData() {
    const Ref<ScrollView> view = GetComponent<ScrollView>();
    _content = view->content;
    _count = dataSource ? dataSource->GetItemCount() : 0;
    // Rows have one gap fewer than their count; the max keeps an empty list from a negative
    // height.
    _content->SetHeight(std::max(_count * (cellHeight + spacing) - spacing, 0.0f));
    view->ClampToEnds();
    for (Cell& cell : _cells) cell.index = -1;
    ShowCellsInView();
}

void RecyclingList::ShowCellsInView() {
    if (!_content || !dataSource) return;
    const float step = cellHeight + spacing;
    // One more than fits, since scrolling can cut a row at both ends: a height of 200 with a step
    // of 80 needs 3 + 1 = 4 cells, or fewer if there are fewer items.
    const int needed = std::min(CeilToInt(GetRect().Height() / step) + 1, _count);
    while (std::ssize(_cells) < needed) {
        _cells.push_back({cellTemplate->Instantiate(&_content->GetTransform()).GetComponent<UiRect>()});
    }

    const float contentTop = _content->GetTransform().LocalPosition().y + _content->LocalRect().max.y;
    const int first = Clamp(FloorToInt((contentTop - GetRect().LocalRect().max.y) / step), 0, _count - needed);
    // An item always has the same cell, so scrolling by a row refills just one.
    for (int index = first; index < first + needed; ++index) Show(_cells[index % needed], index);
    for (size_t spare = needed; spare < _cells.size(); ++spare) {
        _cells[spare].index = -1;
        _cells[spare].rect->GetObject().SetActive(false);
    }
}

void RecyclingList::Show(Cell& cell, int index) {
    if (std::exchange(cell.index, index) == index) return;
    const float top = -index * (cellHeight + spacing);
    cell.rect->SetAnchors(align::kTopLeft, align::kTopRight);
    cell.rect->SetOffsets({0, top - cellHeight}, {0, top});
    cell.rect->GetObject().SetActive(true);
    dataSource->SetCell(*cell.rect->GetComponent<ListCell>(), index);
}

}  // namespace engine
