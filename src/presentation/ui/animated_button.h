#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/pointer.h"

namespace engine {
class Button;
class Image;
class Label;
struct Material;
}  // namespace engine

namespace game {

/// Sinks the button on its object while it is held, and gives it an enabled and a disabled look.
class AnimatedButton : public engine::Component, public engine::PointerHandler {
public:
    // Authored.
    float clickDownButtonPos = 10;
    bool toggleInteractable = true;
    engine::Ref<engine::Image> backgroundImage;       ///< Defaults to the nearest image from here upwards.
    engine::Ref<engine::Image> titleBackgroundImage;  ///< Optional.
    engine::Ref<engine::Image> buttonImage;           ///< Defaults to the button's own.
    std::shared_ptr<engine::Material> enabledMaterial, disabledMaterial;

    engine::Ref<engine::Button> Button() const { return _button; }
    bool IsEnabled() const { return _isEnabled; }
    void SetIsEnabled(bool isEnabled);

    void Init();
    void SetText(std::string text);
    /// Switches the button's direct children.
    void ShowContent(bool show);

    void OnPointerDown(const engine::PointerEvent&) override;
    void OnPointerUp(const engine::PointerEvent&) override { Release(); }
    void OnPointerExit(const engine::PointerEvent&) override { Release(); }

protected:
    void OnEnable() override { Init(); }
    void OnStart() override { Init(); }

private:
    void Release();

    engine::Ref<engine::Button> _button;
    engine::Ref<engine::UiRect> _buttonRectTransform;
    engine::Ref<engine::Label> _labelText;
    engine::Vector2 _initRectPos{0};
    std::vector<engine::Ref<engine::Transform>> _children;
    bool _isInitialized = false;
    bool _isEnabled = true;
};

}  // namespace game
