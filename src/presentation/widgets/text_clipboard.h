#pragma once

#include <string>

#include "engine/world/component.h"

namespace engine {
class Button;
class Label;
class Template;
}  // namespace engine

namespace game {

/// A row with a named value, which a tap copies to the clipboard.
class TextClipboardHandler : public engine::Component {
public:
    // Authored.
    engine::Ref<engine::Label> descriptionText;
    engine::Ref<engine::Label> valueText;
    engine::Ref<engine::Button> button;

    void SetText(std::string description, std::string value);

private:
    void OnEnable() override;
    void OnDisable() override;
    void Copy();
};

/// A list of such rows.
class TextClipboardController : public engine::Component {
public:
    // Authored.
    engine::Ref<engine::Template> textClipboardHandlerTemplate;
    engine::Ref<engine::Transform> parent;

    void CreateClipboardHandler(std::string description, std::string value);
};

/// Lists the ids by which the services know this device, for the developers.
class CustomTextClipboardController : public engine::Component {
public:
    // Authored.
    engine::Ref<TextClipboardController> textClipboardController;

private:
    void OnStart() override;
};

}  // namespace game
