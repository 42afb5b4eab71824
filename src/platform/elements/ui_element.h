#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/color.h"

namespace platform {

struct ElementEdges {
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;

    bool operator==(const ElementEdges&) const = default;
};

enum class ElementDisplay { Flex, None };

struct ElementStyle {
    ElementEdges margin;
    ElementEdges padding;
    /// The same for all four corners.
    float cornerRadius = 0;
    float flexGrow = 0;
    ElementDisplay display = ElementDisplay::Flex;
    // These are inherited unless set.
    std::optional<float> fontSize;
    std::optional<engine::Color> color;
    bool isBold = false;
};

/// A node of a styled tree, from which a tool's window is put together. The game's screens do not use these.
struct UiElement {
    enum class Kind { Box, HelpBox, Label, Button };

    Kind kind = Kind::Box;
    std::string name;
    std::string text;
    ElementStyle style;
    std::function<void()> onClick;
    std::vector<std::shared_ptr<UiElement>> children;

    void Click() const {
        if (onClick) onClick();
    }

    /// The first element of this kind below this one, depth first.
    UiElement* FindFirst(Kind wanted) const {
        for (const std::shared_ptr<UiElement>& child : children) {
            if (child->kind == wanted) return child.get();
            if (UiElement* found = child->FindFirst(wanted)) return found;
        }
        return nullptr;
    }
};

using UiElementPtr = std::shared_ptr<UiElement>;

}  // namespace platform
