#pragma once

#include "idle/zones/zone.h"
#include "shop/rewards/base_reward_item.h"
#include "shop/rewards/reward_refs.h"
#include "shop/rewards/world/reward_effect_helper.h"

namespace game {

class RewardPoint;
class ScaleDisplay;
class WaitZone;

/// The body of a world reward: the zone to stand on, what is seen, and what plays as it pops up.
class RewardWorldRefs : public RewardRefs {
public:
    // Authored.
    engine::Ref<WaitZone> waitZone;
    engine::Ref<ScaleDisplay> scaleDisplay;
    RewardEffectHelper openingEffects;

    void Init(const RemoteRewardData&, const RemoteStateData&) override {}
};

/// A timed reward that stands on one of the level's reward points. Standing on its zone opens its popup; while it is
/// out of sight it may hop to a point nearer the player.
class RewardItemWorld : public BaseRewardItem {
public:
    // Authored.
    engine::Ref<RewardWorldRefs> worldRefs;

    engine::Ref<RewardPoint> Point() const { return rewardPoint; }
    bool IsShowing() const override;
    bool CanShow() override;

protected:
    void OnInitSuccess() override { worldRefs->Init(RewardData(), StateData()); }
    void SetShow(bool state, bool animated) override;
    void Subscribe() override;
    void UnSubscribe() override;
    bool IsHideTimerPaused() const override;
    void OnAdCompleteSuccess() override;
    void OnSceneWillChange(SceneType sceneType) override;
    /// Sets the body's offset and turn from the level's data.
    virtual void LoadLevelData();

    bool GetPoint(engine::Ref<RewardPoint>& point);
    void TryJump(bool found, engine::Ref<RewardPoint> point);
    void SetPointOccupy(bool state);
    void SetActiveZone(bool state);
    void SetTransformValues();
    void OnZoneAction(const ZoneAction& zoneAction);
    void OnFadeIntervalTimerFinished();
    void GetNewPoint(engine::Ref<RewardPoint> point);

    engine::Ref<RewardPoint> rewardPoint;
    bool _isJumping = false;
    ZoneState _zoneState = ZoneState::CharacterExit;
    bool _worldSubscribed = false;
};

}  // namespace game
