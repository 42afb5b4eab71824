/*
 * Sizes and places child rectangles, repeating while sizes still change, up to a limit of rounds.
 * SettleLayouts calls Update on the enabled layouts, and a LayoutGroup goes on only if forced or
 * if something differs from what it last saw. Its Arrange measures the content, lets FitAround
 * resize the group, and sets the children with Put. MayResize keeps a layout off an axis that its
 * anchors or a parent group already govern.
 */
#include "engine/ui/layout.h"

#include <algorithm>
#include <cmath>
#include <ranges>

#include "engine/ui/label.h"
#include "engine/ui/ui_system.h"
#include "engine/world/scene_object.h"
#include "engine/world/world.h"

namespace engine {
namespace {

/// Layouts that chase each other's sizes are given up on after so many rounds.
constexpr int kMostRounds = 8;

// The tolerance keeps rounding errors from making layouts due again and again.
bool Differs(Vector2 a, Vector2 b) { return std::abs(a.x - b.x) + std::abs(a.y - b.y) > 1e-3f; }

}  // namespace

bool Layout::MayResize(int axis) const {
    const UiRect& rect = GetRect();
    // Anchors that lie apart tie the size on this axis to the parent, so it is not the layout's to
    // set.
    if (rect.AnchorMin()[axis] != rect.AnchorMax()[axis]) return false;
    const Ref<SceneObject> parent = GetObject().Parent();
    const Ref<LayoutGroup> group = parent && !rect.ignoreLayout ? parent->GetComponent<LayoutGroup>() : nullptr;
    return !group || !group->Enabled() || !group->Sizes(rect, axis);
}

void Layout::OnEnable() { World::Get<UiSystem>().layouts.emplace_back(this); }
void Layout::OnStart() { SettleLayouts(GetComponentsInChildren<Layout>(), false); }
void Layout::OnDisable() { std::erase(World::Get<UiSystem>().layouts, this); }

void RebuildLayout(UiRect& rect) { SettleLayouts(rect.GetComponentsInChildren<Layout>(), true); }

void SettleLayouts(const std::vector<Ref<Layout>>& layouts, bool force) {
    bool changed = true;
    for (int round = 0; changed && round < kMostRounds; ++round) {
        changed = false;
        // Backwards, as children come after their parents and sizes mostly travel upwards.
        for (const Ref<Layout>& layout : layouts | std::views::reverse) {
            // Force counts in the first round only: a forced group reports a change each time,
            // which would use up all the rounds. The |= still calls Update after a change was
            // found, so no enabled layout misses its turn.
            if (layout->Enabled()) changed |= layout->Update(force && round == 0);
        }
    }
}

bool LayoutGroup::Update(bool force) {
    if (!force && !IsDue()) return false;

    std::vector<UiRect*> children;
    for (const Transform* child : GetTransform().Children()) {
        UiRect* rect = UiRect::Of(child);
        if (rect && !rect->ignoreLayout && child->GetObject().ActiveSelf()) children.push_back(rect);
    }
    Arrange(children);

    // Recorded after Arrange, so that the sizes it just set do not make the group due again.
    // Children that were not arranged are kept too, as IsDue compares this list with Children() in
    // order.
    _seen.clear();
    for (const Transform* child : GetTransform().Children()) {
        UiRect* rect = UiRect::Of(child);
        if (rect && rect->ignoreLayout) rect = nullptr;
        _seen.push_back({child, rect, child->GetObject().ActiveSelf(), rect ? rect->Size() : Vector2(0)});
    }
    _seenTreeStamp = GetTransform().TreeStamp();
    _seenSize = GetRect().Size();
    _seenPadding = padding;
    return true;
}

bool LayoutGroup::IsDue() const {
    const auto isSameSize = [](const Seen& seen) {
        // A rectangle that died tells that this is a new child at the old one's address.
        return seen.rect ? !Differs(seen.size, seen.rect->Size()) : seen.rect.GetHandle().IsEmpty();
    };
    const auto isSame = [&](const Seen& seen, const Transform* child) {
        return seen.transform == child && seen.active == child->GetObject().ActiveSelf() && isSameSize(seen);
    };
    if (Differs(_seenSize, GetRect().Size()) || _seenPadding != padding) return true;
    // With the same stamp only the children's sizes are checked; otherwise the whole list is
    // compared, with its order and active flags.
    if (GetTransform().TreeStamp() == _seenTreeStamp) return !std::ranges::all_of(_seen, isSameSize);
    return !std::ranges::equal(_seen, GetTransform().Children(), isSame);
}

// Returns the room inside the padding after any resizing. With content 200 wide and 10 of padding
// on each side, a fitted group becomes 220 wide and returns 200; one that stays at 300 returns
// 280.
Vector2 LayoutGroup::FitAround(Vector2 content) {
    const Vector2 margins(padding.left + padding.right, padding.top + padding.bottom);
    if (fitWidth && MayResize(0)) GetRect().SetWidth(content.x + margins.x);
    if (fitHeight && MayResize(1)) GetRect().SetHeight(content.y + margins.y);
    return GetRect().Size() - margins;
}

// The offset counts rightwards and downwards from the padded top left, while y grows upwards.
// Without padding, offset (10, 20) and size (50, 30) give the corners (10, -50) and (60, -20).
void LayoutGroup::Put(UiRect& child, Vector2 offset, Vector2 size) const {
    const Vector2 topLeft(padding.left + offset.x, -padding.top - offset.y);
    child.SetAnchors(align::kTopLeft, align::kTopLeft);
    child.SetOffsets(topLeft - Vector2(0, size.y), topLeft + Vector2(size.x, 0));
}

void LineLayout::Arrange(const std::vector<UiRect*>& children) {
    if (wrapAt > 0) return ArrangeWrapped(children);
    const int across = 1 - _axis;
    std::vector<Vector2> sizes;
    Vector2 content(0);
    float totalFlex = 0;
    for (const UiRect* child : children) {
        const Vector2 size = sizes.emplace_back(child->Size());
        // A flexible child adds only its spacing, as its length comes out of what is left over.
        content[_axis] += (child->flex > 0 ? 0 : size[_axis]) + (sizes.size() > 1 ? spacing : 0);
        content[across] = std::max(content[across], size[across]);
        totalFlex += child->flex;
    }

    const Vector2 room = FitAround(content);
    const float spare = room[_axis] - content[_axis];
    Vector2 offset(0);
    // Without flexible children the spare length goes in front of the first child, by the share
    // that Lead gives.
    if (totalFlex == 0) offset[_axis] = spare * Lead()[_axis];
    for (size_t i = 0; i < children.size(); ++i) {
        Vector2 size = sizes[i];
        // A spare 200 split between flexes 1 and 3 gives 50 and 150. When the content is too long,
        // flexible children shrink to nothing rather than to a negative length.
        if (children[i]->flex > 0) size[_axis] = std::max(spare, 0.0f) * children[i]->flex / totalFlex;
        if (stretchChildren) size[across] = room[across];
        offset[across] = (room[across] - size[across]) * Lead()[across];
        Put(*children[i], offset, size);
        offset[_axis] += size[_axis] + spacing;
    }
}

void LineLayout::ArrangeWrapped(const std::vector<UiRect*>& children) {
    const int across = 1 - _axis;
    const float further = wrapLength > 0 ? wrapLength : wrapAt;
    struct Line {
        size_t begin = 0, end = 0;
        float length = 0, thickness = 0;
    };
    // A child longer than a line still gets one to itself.
    std::vector<Line> lines(1);
    for (size_t i = 0; i < children.size(); ++i) {
        const Vector2 size = children[i]->Size();
        const float limit = lines.size() == 1 ? wrapAt : further;
        // With wrapAt 100, spacing 10 and children of 40, two make 90 and a third would make 140,
        // so it opens a new line.
        if (lines.back().end > lines.back().begin && lines.back().length + spacing + size[_axis] > limit + 1e-3f) {
            lines.push_back({.begin = i, .end = i});
        }
        Line& line = lines.back();
        line.length += (line.end > line.begin ? spacing : 0) + size[_axis];
        line.thickness = std::max(line.thickness, size[across]);
        line.end = i + 1;
    }

    // The group is fitted to the first line alone; further lines do not enlarge it.
    Vector2 content(0);
    content[_axis] = lines.front().length;
    content[across] = lines.front().thickness;
    const Vector2 room = FitAround(content);
    // The further lines step away from the first, or towards it from the far side of the room.
    const int step = wrapInside ? -wrapSide : wrapSide;
    // The outer edge of the lines laid so far, on the side where the next one goes.
    float edge = wrapSide < 0 ? 0 : room[across];
    // Cancels the spacing added in the loop, so that the second line lies flush with the room's
    // edge. For a positive wrapSide, room 50, spacing 10 and thickness 30, it spans 20 to 50;
    // without wrapInside it spans 60 to 90.
    if (wrapInside) edge += wrapSide < 0 ? -spacing : spacing;
    for (size_t l = 0; l < lines.size(); ++l) {
        const Line& line = lines[l];
        float start = 0, length = room[_axis], thickness = room[across], at = 0;
        // The first line is aligned in the whole room, and later ones within their own length,
        // counted from wrapStart.
        if (l > 0) {
            start = wrapStart;
            length = further;
            thickness = line.thickness;
            at = step < 0 ? edge - spacing - thickness : edge + spacing;
            edge = step < 0 ? at : at + thickness;
        }
        Vector2 offset(0);
        offset[_axis] = start + (length - line.length) * Lead()[_axis];
        for (size_t i = line.begin; i < line.end; ++i) {
            Vector2 size = children[i]->Size();
            if (stretchChildren) size[across] = thickness;
            offset[across] = at + (thickness - size[across]) * Lead()[across];
            Put(*children[i], offset, size);
            offset[_axis] += size[_axis] + spacing;
        }
    }
}

void GridLayout::Arrange(const std::vector<UiRect*>& children) {
    const Vector2 step = cellSize + spacing;
    const float width = GetRect().Width() - padding.left - padding.right;
    // The last cell needs no spacing after it, so one is added to the width: 320 with cells of 100
    // and spacing 10 gives 330 / 110, or 3 columns. The small extra keeps rounding from losing a
    // column, and a narrow group still gets one.
    const int perRow = columns > 0 ? columns : std::max(FloorToInt((width + spacing.x) / step.x + 1e-3f), 1);
    const int count = static_cast<int>(children.size());
    // The rows are rounded up: 7 children at 3 per row take 9 / 3 = 3.
    const Vector2 cells(std::min(count, perRow), (count + perRow - 1) / perRow);
    // Without children this would be minus the spacing, hence the floor of zero.
    const Vector2 content = glm::max(cells * step - spacing, 0.0f);

    const Vector2 start = (FitAround(content) - content) * Lead();
    for (int i = 0; i < count; ++i) Put(*children[i], start + Vector2(i % perRow, i / perRow) * step, cellSize);
}

bool TextFitter::Update(bool) {
    if (!_label) _label = GetComponent<Label>();
    // Wrapped text keeps its width and fits its height; other text fits its width.
    const int axis = _label->style.wrap ? 1 : 0;
    Vector2 size = GetRect().Size();
    size[axis] = _label->PreferredSize()[axis];
    // Reporting no change when the size already fits or may not be set is what lets SettleLayouts
    // stop.
    if (!Differs(size, GetRect().Size()) || !MayResize(axis)) return false;
    GetRect().SetSize(size);
    return true;
}

}  // namespace engine
