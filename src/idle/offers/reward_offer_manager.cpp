/*
 * Runs the offers that appear in the world and saves which types the camera has already pointed
 * out. OnStart loads that record, prepares the offers and hides the cyclic ones. Once onboarding
 * is done, permanent offers are shown and each cyclic one gets an endless routine of its own. Both
 * kinds pass through Present, which moves the camera the first time a type is shown.
 */
#include "idle/offers/reward_offer_manager.h"

#include "engine/engine.h"
#include "engine/storage/save_store.h"
#include "firstplay/onboarding/onboarding.h"
#include "firstplay/onboarding/onboarding_cam_controller.h"
#include "foundation/extensions/list_extensions.h"
#include "foundation/saving/idle_files.h"
#include "foundation/saving/persist_manager.h"
#include "idle/zones/reward_popup_zone.h"
#include "presentation/ui/popup.h"

namespace game {

namespace {

std::string FilePath() { return IdleFiles::GetFilePathBy(IdleFiles::Type::Offers); }

}  // namespace

void RewardOfferData::Fields(engine::FieldList& f) { f("didCamTransitionShown", didCamTransitionShown); }

void RewardOffer::Init() {
    fireTimeSec = engine::Seconds(spawnDuration);
    repeatTimeSec = engine::Seconds(repeatDuration);
    hideTimeSec = engine::Seconds(hideDuration);
    if (!rewardPopupZone) return;

    Popup& popup = *rewardPopupZone->popup;
    // SetDurations runs Init again, so the handlers are taken off before they are added; otherwise
    // they would pile up.
    popup.onDidShow.Remove(this, &RewardOffer::OnPopupDidShow);
    popup.onDidHide.Remove(this, &RewardOffer::OnPopupDidHide);
    popup.onDidShow.Add(this, &RewardOffer::OnPopupDidShow);
    popup.onDidHide.Add(this, &RewardOffer::OnPopupDidHide);
}

void RewardOffer::Show(bool isActive) {
    // A hide that falls due while the popup is open is dropped, not postponed: the object stays
    // until a later call hides it.
    if (!_isRewardPopupShown) offerObject->SetActive(isActive);
}

void RewardOffer::SetDurations(int fireTime, int repeatTime) {
    spawnDuration = static_cast<float>(fireTime);
    repeatDuration = static_cast<float>(repeatTime);
    // A running ShowRandomOffer picks up the new repeat wait at its next pass, but the new fire
    // time only counts for a routine started later.
    Init();
}

void RewardOfferManager::OnStart() {
    LoadData();
    for (auto& [type, offer] : _rewardOffers) {
        offer.Init();
        if (!offer.isNoneConsumable) offer.Show(false);
    }
    if (PersistManager::Instance()->IsOnboardingDone()) OnOnboardingDone();
}

void RewardOfferManager::OnOnboardingDone() {
    ShowNoneConsumables();
    SetRepeatedOffers();
}

void RewardOfferManager::ShowNoneConsumables() {
    for (auto& [type, offer] : _rewardOffers) {
        if (offer.isNoneConsumable) Present(type, offer);
    }
}

void RewardOfferManager::SetRepeatedOffers() {
    for (auto& [type, offer] : _rewardOffers) {
        if (!offer.isNoneConsumable) StartRoutine(ShowRandomOffer(type, offer, offer.fireTimeSec));
    }
}

engine::Routine RewardOfferManager::ShowRandomOffer(RewardOfferType type, engine::Ref<RewardOffer> offer,
                                                    engine::Wait delay) {
    // The repeat wait runs from the hide. With waits of 30 to fire, 60 to hide and 120 to repeat,
    // the offer shows at 30, hides at 90 and shows again at 210.
    for (;; delay = offer->repeatTimeSec) {
        co_await delay;
        engine::Transform& object = offer->offerObject->GetTransform();
        const engine::Vector3 point = RandomPoint().Position();
        object.SetPosition({point.x, object.Position().y, point.z});
        Present(type, *offer);

        co_await offer->hideTimeSec;
        offer->Show(false);
    }
}

engine::Transform& RewardOfferManager::RandomPoint() {
    // With a single point, leaving out the current one would leave nothing to choose from.
    _currentSpawnPoint = spawnPoints.size() == 1
                             ? spawnPoints.front()
                             : KelvoStudio::ListExtensions::RandomElement(spawnPoints, {_currentSpawnPoint});
    return *_currentSpawnPoint;
}

void RewardOfferManager::Present(RewardOfferType type, RewardOffer& offer) {
    offer.Show(true);
    // The exchange marks the type as shown and returns the old mark, so the camera part below runs
    // once per type.
    if (std::exchange(persistData[type].didCamTransitionShown, true)) return;
    SaveData();
    Onboarding::Instance()->items->camController->StartOnboarding(offer.offerObject->GetTransform(), engine::kUp, 1);
}

void RewardOfferManager::SaveData() { engine::SaveStore::Save(DataKey(), persistData, FilePath()); }

void RewardOfferManager::LoadData() {
    // Every type gets an entry first, so that the default used when nothing can be loaded is
    // complete.
    for (const RewardOfferType type : engine::EnumValues<RewardOfferType>()) persistData[type] = {};
    persistData = engine::SaveStore::LoadOrDefault(DataKey(), FilePath(), persistData);
}

}  // namespace game
