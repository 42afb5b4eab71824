#pragma once

#include <type_traits>

#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"
#include "engine/world/scene_object.h"

namespace content::kit {

namespace align = engine::align;
using engine::Color;
using engine::Padding;
using engine::Vector2;

/// An object of a screen while it is being authored. Do not keep one: it converts to a Ref of its object or of any of
/// its components.
class Node {
public:
    Node(engine::SceneObject& object) : _object(&object) {}
    Node(const engine::Component& component) : _object(&component.GetObject()) {}

    engine::SceneObject& Object() const { return *_object; }
    /// Added if the object has none.
    engine::UiRect& Rect() const;

    template <class Component>
    Component& Add() const {
        return _object->AddComponent<Component>();
    }

    template <class T>
    operator engine::Ref<T>() const {
        if constexpr (std::is_same_v<T, engine::SceneObject>) {
            return _object;
        } else {
            return *_object->GetComponent<T>();
        }
    }

protected:
    void PlaceAt(Vector2 anchor, Vector2 offset) const;
    void Span(Vector2 anchorMin, Vector2 anchorMax, Padding insets) const;
    void FixLength(int axis, float length) const;
    void MovePivot(Vector2 pivot) const;

private:
    engine::SceneObject* _object;
};

struct NoParts {};

/// A node with its main component, reached by `->`, and its named parts. The calls below chain, in any order.
template <class Main, class Parts = NoParts>
class Widget : public Node, public Parts {
public:
    Widget(Main& main, Parts parts = {}) : Node(main), Parts(parts), _main(&main) {}

    Main* operator->() const { return _main; }
    Main& operator*() const { return *_main; }

    /// Lays a corner, side or the middle of it on the same place of its parent, then moves it right and up.
    Widget At(Vector2 anchor, Vector2 offset = {0, 0}) const {
        PlaceAt(anchor, offset);
        return *this;
    }

    // A size that is given no longer follows the content.
    Widget Size(float width, float height) const { return Width(width).Height(height); }
    Widget Size(float side) const { return Size(side, side); }
    Widget Width(float width) const {
        FixLength(0, width);
        return *this;
    }
    Widget Height(float height) const {
        FixLength(1, height);
        return *this;
    }

    /// Fills its parent.
    Widget Stretch(Padding insets) const {
        Span({0, 0}, {1, 1}, insets);
        return *this;
    }
    Widget Stretch(float inset = 0) const { return Stretch({inset, inset, inset, inset}); }
    /// A band over its parent's width, a gap away from the top or bottom.
    Widget AcrossTop(float height, float gap = 0, float sides = 0) const {
        Span({0, 1}, {1, 1}, {sides, sides, gap, -gap - height});
        return *this;
    }
    Widget AcrossBottom(float height, float gap = 0, float sides = 0) const {
        Span({0, 0}, {1, 0}, {sides, sides, -gap - height, gap});
        return *this;
    }

    /// The point that it scales and turns about. It stays where it is.
    Widget Pivot(Vector2 pivot) const {
        MovePivot(pivot);
        return *this;
    }
    /// In a row or column: takes a share of the room that is left.
    Widget Flex(float share = 1) const {
        Rect().flex = share;
        return *this;
    }
    /// In a row, column or grid: keeps its own place.
    Widget Free() const {
        Rect().ignoreLayout = true;
        return *this;
    }
    Widget Hidden() const {
        Object().SetActive(false);
        return *this;
    }
    Widget Tint(Color color) const {
        Object().template GetComponent<engine::Graphic>()->SetColor(color);
        return *this;
    }

    /// For labels, rows, columns and grids: where the content lies in the rectangle.
    Widget Align(Vector2 alignment) const {
        if constexpr (std::is_base_of_v<engine::LayoutGroup, Main>) {
            _main->alignment = alignment;
        } else {
            _main->style.alignment = alignment;
        }
        return *this;
    }
    /// For rows, columns and grids.
    Widget Pad(Padding padding) const {
        _main->padding = padding;
        return *this;
    }
    Widget Pad(float all) const { return Pad({all, all, all, all}); }
    /// For rows and columns: makes the children as tall, or as wide, as it is.
    Widget StretchChildren() const {
        _main->stretchChildren = true;
        return *this;
    }

private:
    Main* _main;
};

}  // namespace content::kit
