#pragma once

#include "platform/elements/ui_element.h"

namespace OrbiskSDK {

/// Makes elements in the style of the SDK's tool windows.
class UiElementExtensions {
public:
    // Channels above 1 show as 1.
    static constexpr engine::Color kTitleColor{255, 100 / 255.0f, 0, 255};
    static constexpr engine::Color kSubtitleColor{1, 1, 1, 1};
    static constexpr engine::Color kHighlightColor{1, 235 / 255.0f, 4 / 255.0f, 1};

    static platform::UiElementPtr CreateTitleLabel(std::string title);
    static platform::UiElementPtr CreateSubtitleLabel(std::string subtitle);
    /// An empty title adds no label.
    static platform::UiElementPtr CreateBoxWithElements(std::string title,
                                                        const std::vector<platform::UiElementPtr>& elements);
    static platform::UiElementPtr CreateButton(std::string title, std::function<void()> action);
    static platform::UiElementPtr CreateClickableLabel(std::string text, std::function<void()> onClick);

    static void MakeRounded(platform::UiElement& element, float radius) { element.style.cornerRadius = radius; }
    static void SetVisible(platform::UiElement& element, bool visible);
    /// Sets the size of the first label inside the help box, if it has one.
    static void SetFontSize(platform::UiElement& helpBox, float fontSize);
};

}  // namespace OrbiskSDK
