#pragma once

#include <vector>

#include "engine/tween/tween.h"
#include "engine/world/component.h"

namespace engine {
class Image;
class ParticleSystem;
class SplineFollower;
}  // namespace engine

namespace game {

class CleanerStateController;

enum class TableDirtState { Dirty = 0, GettingCleaned = 1, Cleaned = 2 };

/// A table or bed that gets dirty after use. A cleaner standing in its volume fills a bar while a sponge runs over
/// it; stepping out early loses the progress. A full bar cleans it.
class DirtyTableArea : public engine::Component {
public:
    static constexpr float kMarkLift = 0.5f;
    static constexpr float kMarkScale = 1.2f;
    static constexpr float kMarkPeriod = 0.6f;

    engine::Event<> onCleaned;

    // Authored.
    TableDirtState tableDirtState = TableDirtState::Cleaned;
    /// Shown while dirty.
    engine::Ref<engine::SceneObject> dirtMask;
    /// Shown while clean.
    std::vector<engine::Ref<engine::SceneObject>> cleans;
    engine::Ref<engine::Transform> spongeModel;
    /// Carries the sponge over the surface.
    engine::Ref<engine::SplineFollower> splineController;
    float speed = 12;
    engine::Ref<engine::ParticleSystem> cleaningParticle;
    engine::Ref<engine::SceneObject> fillBackground;
    /// Its fill amount is the progress.
    engine::Ref<engine::Image> fillImage;
    /// Asks for cleaning. It bobs about its local origin.
    engine::Ref<engine::SceneObject> exclamationImage;
    /// Where the sponge rests.
    engine::Ref<engine::Transform> startPoint;
    engine::Ref<CleanerStateController> cleanerStateController;

    TableDirtState State() const { return tableDirtState; }

    void SetDirty();
    /// Clean at once, and announced, whatever the state.
    void Clean();
    /// Like Clean, unless it is clean already.
    void TryClean();

private:
    void OnFrame() override;

    void StartCleaning();
    void StopCleaning();
    void ShowMark();
    void HideMark();
    void SetDirtObject(bool state);
    void SetSpongeActivity(bool state);
    void SpongeMovement();

    engine::Tween _fillTween;
};

}  // namespace game
