#pragma once

#include <vector>

#include "engine/ui/ui_component.h"

namespace engine {

class Template;

/// Marks the component by which a list's cell is filled.
class ListCell {
public:
    virtual ~ListCell() = default;
};

/// A component that tells a list what to show.
class ListDataSource {
public:
    virtual int GetItemCount() = 0;
    virtual void SetCell(ListCell& cell, int index) = 0;

protected:
    ~ListDataSource() = default;
};

/// Shows any number of equal rows in the vertical scroll view on its object, with only as many cells as fit the view.
class RecyclingList : public UiComponent {
public:
    /// Its root has a rectangle and a ListCell.
    Ref<Template> cellTemplate;
    float cellHeight = 80;
    float spacing = 0;
    Ref<ListDataSource> dataSource;

    /// Asks the data source anew for the count and for the cells in view.
    void ReloadData();

private:
    struct Cell {
        Ref<UiRect> rect;
        int index = -1;
    };

    void OnStart() override { ReloadData(); }
    void OnAfterFrame() override { ShowCellsInView(); }

    void ShowCellsInView();
    void Show(Cell& cell, int index);

    Ref<UiRect> _content;
    std::vector<Cell> _cells;
    int _count = 0;
};

}  // namespace engine
