#include "services_sdk/core/utilities/ui_element_extensions.h"

namespace OrbiskSDK {

using platform::UiElement;
using platform::UiElementPtr;

namespace {

constexpr float kSpace = 5;
constexpr float kTitleSize = 15;
constexpr float kSubtitleSize = 12;
constexpr platform::ElementEdges kHeadingMargin{.left = kSpace, .right = kSpace, .bottom = kSpace};

UiElementPtr BoldLabel(std::string text, float size, engine::Color color, platform::ElementEdges margin = {}) {
    return std::make_shared<UiElement>(
        UiElement{.kind = UiElement::Kind::Label,
                  .text = std::move(text),
                  .style = {.margin = margin, .fontSize = size, .color = color, .isBold = true}});
}

}  // namespace

UiElementPtr UiElementExtensions::CreateTitleLabel(std::string title) {
    return BoldLabel(std::move(title), kTitleSize, kTitleColor, kHeadingMargin);
}

UiElementPtr UiElementExtensions::CreateSubtitleLabel(std::string subtitle) {
    return BoldLabel(std::move(subtitle), kSubtitleSize, kSubtitleColor, kHeadingMargin);
}

UiElementPtr UiElementExtensions::CreateBoxWithElements(std::string title, const std::vector<UiElementPtr>& elements) {
    auto box = std::make_shared<UiElement>();
    box->style.flexGrow = 1;
    if (!title.empty()) {
        box->children.push_back(
            BoldLabel(std::move(title), kTitleSize, kTitleColor, {.left = 7, .right = kSpace, .top = kSpace}));
        box->children.back()->name = "title-label";
    }
    for (const UiElementPtr& element : elements) {
        element->style.margin.left = element->style.margin.right = kSpace;
        box->children.push_back(element);
    }
    return box;
}

UiElementPtr UiElementExtensions::CreateButton(std::string title, std::function<void()> action) {
    return std::make_shared<UiElement>(
        UiElement{.kind = UiElement::Kind::Button, .text = std::move(title), .onClick = std::move(action)});
}

UiElementPtr UiElementExtensions::CreateClickableLabel(std::string text, std::function<void()> onClick) {
    UiElementPtr label = BoldLabel(std::move(text), kSubtitleSize, kHighlightColor);
    label->name = "clickable-label";
    label->style.padding = {.left = kSpace, .right = kSpace, .top = kSpace};
    label->onClick = std::move(onClick);
    return label;
}

void UiElementExtensions::SetVisible(UiElement& element, bool visible) {
    element.style.display = visible ? platform::ElementDisplay::Flex : platform::ElementDisplay::None;
}

void UiElementExtensions::SetFontSize(UiElement& helpBox, float fontSize) {
    if (UiElement* label = helpBox.FindFirst(UiElement::Kind::Label)) label->style.fontSize = fontSize;
}

}  // namespace OrbiskSDK
