#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/world/component.h"

namespace engine {
class Canvas;
}

namespace game {

struct TweenVectorData;

/// Flies objects of the world to named anchors on a canvas in front of the camera. It takes the main camera at its
/// start, so it must not outlive that camera.
class WorldToUIHandler : public engine::Component {
public:
    /// The object to move, the anchor's name, the move, and what to call at its end.
    inline static engine::Event<engine::Transform&, const std::string&, const TweenVectorData&,
                                const std::function<void()>&>
        SendToUI;
    /// This anchor is about to receive an object.
    inline static engine::Event<engine::Transform&> OnWorldToUICalled;

    // Authored.
    engine::Ref<engine::Canvas> canvas;
    std::vector<engine::Ref<engine::SceneObject>> targets;

    /// Puts an anchor where an element of an overlay canvas is seen.
    void SetRelatedPosition(const engine::Transform& target, engine::Transform& set);

private:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnSendToUI(engine::Transform& moved, const std::string& id, const TweenVectorData& moveData,
                    const std::function<void()>& onComplete);
    engine::Routine Send(engine::Ref<engine::Transform> moved, engine::Ref<engine::Transform> anchor,
                         TweenVectorData moveData, std::function<void()> onComplete);
};

/// Tells the handler which element of the overlay has the same name as an anchor.
class ScreenToWorldSetterListener : public engine::Component {
public:
    /// The element, and the anchor.
    inline static engine::Event<engine::Transform&, engine::Transform&> OnWorldToUIResponded;

    // Authored.
    std::vector<engine::Ref<engine::SceneObject>> targets;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnWorldToUICalled(engine::Transform& anchor);
};

}  // namespace game
