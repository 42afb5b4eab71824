#pragma once

#include <cstdint>
#include <vector>

#include "engine/ui/alignment.h"
#include "engine/ui/ui_component.h"

namespace engine {

/// Sizes or places rectangles whenever what it depends on has changed: at its start and at the end of each frame.
class Layout : public UiComponent {
public:
    /// Does its work if it is due, or regardless, and answers whether it did.
    virtual bool Update(bool force) = 0;

protected:
    /// False on an axis where stretched anchors or the group above decide its rectangle's size.
    bool MayResize(int axis) const;

    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
};

/// Brings the enabled layouts on and below a rectangle up to date now.
void RebuildLayout(UiRect& rect);
/// Updates layouts until they agree with each other.
void SettleLayouts(const std::vector<Ref<Layout>>& layouts, bool force);

struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;

    bool operator==(const Padding&) const = default;
};

/// Places its active children, anchoring them to its top left. Between changes they are free to move.
class LayoutGroup : public Layout {
public:
    Padding padding;
    Vector2 alignment = align::kCenter;
    /// Makes its own rectangle as large as its children need.
    bool fitWidth = false;
    bool fitHeight = false;

    /// Whether it decides a child's size on an axis.
    virtual bool Sizes(const UiRect& child, int axis) const = 0;

protected:
    virtual void Arrange(const std::vector<UiRect*>& children) = 0;

    /// Takes on the size of its content where it should, and answers the room inside the padding.
    Vector2 FitAround(Vector2 content);
    /// Puts a child's top-left corner so far right and down from the padding's.
    void Put(UiRect& child, Vector2 offset, Vector2 size) const;
    /// The share of spare room that lies to the left of and above the children.
    Vector2 Lead() const { return {alignment.x, 1 - alignment.y}; }

private:
    struct Seen {
        const Transform* transform;
        Ref<UiRect> rect;
        bool active;
        Vector2 size;
    };

    bool Update(bool force) final;
    bool IsDue() const;

    std::vector<Seen> _seen;
    /// The tree's stamp when the children were seen: while it stays, so do the children and their own active flags.
    uint64_t _seenTreeStamp = 0;
    Vector2 _seenSize{-1};
    Padding _seenPadding;
};

/// Children one after another.
class LineLayout : public LayoutGroup {
public:
    float spacing = 0;
    /// Makes the children as tall as a row, or as wide as a column.
    bool stretchChildren = false;
    /// Above 0, how long the line may grow: the children past that go on in further lines beside it, on the side
    /// that `wrapSide` names (1: right of a column or below a row; -1: left or above). A further line starts
    /// `wrapStart` along from the first's start and holds up to `wrapLength`, or `wrapAt` while that is 0, so that
    /// it can keep clear of what lies beside the first line. Its own rectangle fits the first line only.
    /// With `wrapInside`, the further lines start at the far side of its own rectangle instead and go on inwards, so
    /// that one rectangle across the screen keeps a line at each of its edges.
    float wrapAt = 0;
    int wrapSide = 1;
    float wrapStart = 0;
    float wrapLength = 0;
    bool wrapInside = false;

    bool Sizes(const UiRect& child, int axis) const override {
        return axis == _axis ? child.flex > 0 : stretchChildren;
    }

protected:
    explicit LineLayout(int axis) : _axis(axis) {}

private:
    void Arrange(const std::vector<UiRect*>& children) override;
    void ArrangeWrapped(const std::vector<UiRect*>& children);

    int _axis;
};

class RowLayout : public LineLayout {
public:
    RowLayout() : LineLayout(0) {}
};

class ColumnLayout : public LineLayout {
public:
    ColumnLayout() : LineLayout(1) {}
};

/// Equal cells, row by row from the top left.
class GridLayout : public LayoutGroup {
public:
    Vector2 cellSize{100};
    Vector2 spacing{0};
    int columns = 0;  ///< 0: as many as fit.

    bool Sizes(const UiRect&, int) const override { return true; }

private:
    void Arrange(const std::vector<UiRect*>& children) override;
};

class Label;

/// Keeps the rectangle of the label on its object as large as the text: as tall for wrapping text, else as wide.
class TextFitter : public Layout {
    bool Update(bool force) override;

    Ref<Label> _label;
};

}  // namespace engine
