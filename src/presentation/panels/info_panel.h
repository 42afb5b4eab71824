#pragma once

#include <string>

#include "engine/world/component.h"

namespace engine {
class Label;
}

namespace game {

/// A bubble with a line of explanation, either on the screen or over a place in the world.
class InfoPanel : public engine::Component {
public:
    /// The text, whether it is for the world's bubble, whether to show or hide, and the place in the world.
    inline static engine::Event<const std::string&, bool, bool, engine::Vector3> OnShowInfo;

    // Authored.
    engine::Ref<engine::Transform> content;
    engine::Ref<engine::Label> infoText;
    bool isWorld = false;

    static bool IsShowing() { return _isShowing; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override { _isShowing = false; }
    void ShowInfo(const std::string& text, bool onWorld, bool state, engine::Vector3 position);

    inline static bool _isShowing = false;
};

}  // namespace game
