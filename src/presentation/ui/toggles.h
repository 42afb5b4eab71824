#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/math/color.h"

namespace engine {
class Button;
class Image;
class Label;
class Renderer;
class SceneObject;
struct Sprite;
}  // namespace engine

// Authored records that switch one kind of thing between an enabled and a disabled look.
namespace game {

struct BasicToggleGroup {
    virtual ~BasicToggleGroup() = default;
    virtual void SetEnabled(bool state) = 0;
};

/// The buttons of `enabled` are interactable in the one state, those of `disabled` in the other.
struct ButtonToggle : BasicToggleGroup {
    using Buttons = std::vector<engine::Ref<engine::Button>>;

    ButtonToggle() = default;
    ButtonToggle(Buttons on, Buttons off) : enabled(std::move(on)), disabled(std::move(off)) {}
    void SetEnabled(bool state) override;

    Buttons enabled, disabled;
};

struct ImageColorToggle : BasicToggleGroup {
    ImageColorToggle() = default;
    ImageColorToggle(engine::Ref<engine::Image> target, engine::Color on, engine::Color off)
        : image(target), enabled(on), disabled(off) {}
    void SetEnabled(bool state) override;

    engine::Ref<engine::Image> image;
    engine::Color enabled, disabled;
};

struct ImageToggleGroup : BasicToggleGroup {
    using SpritePtr = std::shared_ptr<engine::Sprite>;

    ImageToggleGroup() = default;
    ImageToggleGroup(engine::Ref<engine::Image> target, SpritePtr on, SpritePtr off)
        : image(target), enabled(std::move(on)), disabled(std::move(off)) {}
    void SetEnabled(bool state) override;

    engine::Ref<engine::Image> image;
    SpritePtr enabled, disabled;
};

struct ImageToggleGroupButton : ImageToggleGroup {
    using ImageToggleGroup::ImageToggleGroup;
    void SetText(std::string t);

    engine::Ref<engine::Button> button;
    engine::Ref<engine::Label> text;
};

struct MaterialColorToggle : BasicToggleGroup {
    void SetEnabled(bool state) override;

    engine::Ref<engine::Renderer> renderer;
    int index = 0;
    engine::Color enabled{0, 1, 0, 1};
    engine::Color disabled{1, 0, 0, 1};
};

struct TextColorToggle : BasicToggleGroup {
    TextColorToggle() = default;
    TextColorToggle(engine::Ref<engine::Label> target, engine::Color on, engine::Color off)
        : text(target), enabled(on), disabled(off) {}
    void SetEnabled(bool state) override;

    engine::Ref<engine::Label> text;
    engine::Color enabled, disabled;
};

/// The objects of `enabled` are active in the one state, those of `disabled` in the other.
struct ObjectToggle : BasicToggleGroup {
    using Objects = std::vector<engine::Ref<engine::SceneObject>>;

    ObjectToggle() = default;
    ObjectToggle(Objects on, Objects off) : enabled(std::move(on)), disabled(std::move(off)) {}
    void SetEnabled(bool state) override;
    /// Passes over entries that are empty or destroyed.
    void SetEnabledNullCheck(bool state);

    Objects enabled, disabled;
};

/// A widget's whole two-state look.
class ToggleStarterPack : public BasicToggleGroup {
public:
    std::vector<ImageToggleGroup> imageToggles;
    std::vector<ImageColorToggle> imageColorToggles;
    std::vector<MaterialColorToggle> materialColorToggles;
    std::vector<TextColorToggle> textColorToggles;
    std::vector<ObjectToggle> objectToggles;
    ButtonToggle buttonToggle;

    /// The state set last.
    bool IsActive() const { return _isActive; }
    void SetEnabled(bool state) override;

private:
    bool _isActive = false;
};

}  // namespace game
