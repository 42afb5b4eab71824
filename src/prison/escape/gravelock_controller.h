#pragma once

#include "engine/world/component.h"
#include "presentation/ui/toggles.h"

namespace game {

class FillBarController;
class GameStateInvoker;
class GameStateListener;
class GravelockIndicator;
class SnapZone;
struct ZoneAction;

/// The escape door. Each bar that the player fills at its lock takes a key, and on the last one the guards come.
class GravelockController : public engine::Component {
public:
    inline static engine::Event<> OnEscapeFailed;
    inline static engine::Event<bool> OnLockPickStateChanged;
    /// Raised at every refresh that leaves the zone shown.
    inline static engine::Event<> OnZoneActive;

    // Authored.
    int maxKeyCount = 3;
    /// The seconds that one bar takes.
    float processDuration = 3;
    /// The fill of the last bar at which the escape fails.
    float progressCancel = 0.7f;
    engine::Ref<SnapZone> snapZone;
    engine::Ref<GravelockIndicator> gravelockIndicator;
    engine::Ref<FillBarController> fillBarController;
    ToggleStarterPack zoneActivityPack, progressActivityPack, keyIndicatorActivityPack, caughtActivityPack;
    /// Whether the zone, and the count of keys, may show.
    engine::Ref<GameStateListener> activityListener, keyActivityListener;
    engine::Ref<GameStateInvoker> lockpickingInvoker, escapeFailInvoker;

    void LoadTextAndActivity();
    /// Ends the attempt. Its keys stay spent, and the zone stays off until the player is back in his cell.
    void ResetProgress();
    /// Drops the bar that is being filled.
    void StopProgress();

private:
    void OnEnable() override;
    void OnDisable() override;
    void LoadActivity();
    void LoadText() { ShowCount(_currentProgress); }
    void ShowCount(int keys);
    void SetProgress(int keys);

    void OnZoneAction(const ZoneAction& zoneAction);
    void TryStartProgress();
    void InvokeStatus(bool state);
    void SetProgressActivity(bool state);
    void OnFillBarUpdate();
    void OnFillBarComplete();
    static void SpendKey();

    void OnEscapeFail();
    engine::Routine FailRoutine();
    void OnAnimationEventSendBlock();
    void ReturnToCell();

    /// The keys spent on this attempt.
    int _currentProgress = 0;
    bool _onResetState = false;
    bool _caughtState = false;
    /// The lock is being picked.
    bool _progressStatus = false;
};

}  // namespace game
