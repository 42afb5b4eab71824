#pragma once

#include "engine/world/component.h"
#include "foundation/contracts/canvas_fader.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace game {

class ProgressTrackerData;

/// A progress panel in the world, set beside its target, that fades in and out.
class ProgressTracker : public engine::Component, public ICanvasFader {
public:
    // Authored.
    engine::Ref<ProgressTrackerData> data;
    engine::Ref<engine::Transform> targetTransform;
    engine::Ref<engine::SceneObject> panel;
    engine::Ref<engine::Image> fillImage;
    engine::Ref<engine::Label> ratioText;
    float currentProgress = 0;
    float Offset = 0;

    int GetId() const override;
    void InitFader() override;

private:
    void OnCreate() override { InitFader(); }
    void OnStart() override;
};

}  // namespace game
