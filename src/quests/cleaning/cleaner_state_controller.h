#pragma once

#include <vector>

#include "engine/world/component.h"

namespace game {

class TableCleaner;

/// The trigger volume of a dirty surface. It knows the cleaners standing inside, and how long they need together.
class CleanerStateController : public engine::Component {
public:
    /// No surface takes longer to clean than this.
    static constexpr float kMaxDuration = 1.0f;

    /// Ahead of the surface, which asks it every frame.
    CleanerStateController() { executionOrder = -1; }

    bool HasCleaner() const { return _hasCleaner; }
    /// The fastest cleaner's time, at most a second. It keeps its last value once nobody is inside.
    float Duration() const { return _duration; }

    void LoadData();
    /// The surface is clean: every cleaner inside stops its cleaning.
    void InvokeStateChange();
    void OnCleaned() { InvokeStateChange(); }

private:
    void OnEnable() override { LoadData(); }
    /// Forgets the cleaners that were destroyed or switched off inside, as they send no exit.
    void OnFrame() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    std::vector<engine::Ref<TableCleaner>> _cleaners;
    bool _hasCleaner = false;
    float _duration = kMaxDuration;
};

}  // namespace game
