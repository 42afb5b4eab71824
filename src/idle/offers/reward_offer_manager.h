#pragma once

#include <map>
#include <vector>

#include "engine/data/json.h"
#include "engine/data/ordered_map.h"
#include "engine/world/component.h"
#include "foundation/saving/save_data.h"

namespace game {

class RewardPopupZone;

enum class RewardOfferType { Hoverboard, MoneyBag, Cashier };

struct RewardOfferData {
    bool didCamTransitionShown = false;

    void Fields(engine::FieldList& f);
};

/// A world object that is on offer now and then, or for good. Its popup's events point at it, so it stays in place.
class RewardOffer : public engine::Object {
public:
    // Authored.
    /// Shown for good instead of in a cycle.
    bool isNoneConsumable = false;
    float spawnDuration = 0;
    float hideDuration = 60;
    float repeatDuration = 0;
    engine::Ref<engine::SceneObject> offerObject;
    /// Optional.
    engine::Ref<RewardPopupZone> rewardPopupZone;

    // The waits as of the last Init.
    engine::Wait fireTimeSec;
    engine::Wait repeatTimeSec;
    engine::Wait hideTimeSec;

    bool IsRewardPopupShown() const { return _isRewardPopupShown; }
    void Init();
    /// Does nothing while the popup shows.
    void Show(bool isActive);
    void SetDurations(int fireTime, int repeatTime);

private:
    void OnPopupDidShow() { _isRewardPopupShown = true; }
    void OnPopupDidHide() { _isRewardPopupShown = false; }

    bool _isRewardPopupShown = false;
};

/// Shows each offer in turn at random spots once the tutorial is done, and points the camera at each type once.
class RewardOfferManager : public engine::Component, public ISaveData, public ISaveRemoteData {
public:
    // Authored.
    std::vector<engine::Ref<engine::Transform>> spawnPoints;
    /// The offer of a type, added when first asked for.
    RewardOffer& Offer(RewardOfferType type) { return _rewardOffers[type]; }

    void OnOnboardingDone();
    void ShowNoneConsumables();
    void SetRepeatedOffers();
    engine::Routine ShowRandomOffer(RewardOfferType type, engine::Ref<RewardOffer> offer, engine::Wait delay);
    /// Never the same point twice running, unless it is the only one.
    engine::Transform& RandomPoint();

    void LoadRemoteConfig() override {}
    std::string DataKey() const override { return "RewardTutorials"; }
    void SaveData() override;
    void LoadData() override;

private:
    void OnStart() override;
    void Present(RewardOfferType type, RewardOffer& offer);

    std::map<RewardOfferType, RewardOffer> _rewardOffers;
    engine::Ref<engine::Transform> _currentSpawnPoint;
    engine::OrderedMap<RewardOfferType, RewardOfferData> persistData;
};

}  // namespace game
