#pragma once

#include "engine/world/component.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace OrbiskSDK {

struct OfflinePlayConfig;

/// Covers the game while it needs a connection and has none.
class OfflineView : public engine::Component {
public:
    // Authored.
    engine::Ref<engine::SceneObject> panel;
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Label> txtMessage;
    engine::Ref<engine::Label> txtTitle;

    void Setup(const OfflinePlayConfig& config);
    void Show();
    void Hide();
    void OnTryAgainClick();

private:
    void OnCreate() override { Hide(); }
};

}  // namespace OrbiskSDK
