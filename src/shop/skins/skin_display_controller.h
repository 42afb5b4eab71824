#pragma once

#include <string>

#include "shop/skins/skin_controller.h"

namespace engine {
class Animator;
class Label;
}  // namespace engine

namespace game {

/// The skin shop's preview of the player. It shows whichever skin a card shows, plays that skin's show (the
/// animator's trigger named as the skin), and starts from the worn skin whenever the shop opens.
class SkinDisplayController : public SkinController {
public:
    // Authored.
    engine::Ref<engine::Animator> animator;

    using SkinController::LoadSkin;
    void LoadSkin(const std::string& id) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnSkinSelected(const std::string& id) { LoadSkin(id); }
    void OnPanelShow() { LoadSkin(); }
};

/// Writes what the skin controllers say of the skin they show.
class SkinDescriptionHandler : public engine::Component {
public:
    // Authored.
    engine::Ref<engine::Label> description;

private:
    void OnCreate() override;
    void OnDestroy() override;
    void SetDescription(const std::string& text);
};

}  // namespace game
