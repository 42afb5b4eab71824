/*
 * Fills in an ad's record as it goes on screen, then leaves it to Report to set the status and
 * event name and send the event.
 */
#include "services_sdk/adapters/ad_mediation/full_screen_ads.h"

#include "services_sdk/core/utilities/utils.h"

namespace OrbiskAdMediation {

using namespace OrbiskSDK;

namespace {

void MarkShown(Ad& ad, std::optional<AdSource> source, std::optional<AdCategory> category) {
    ad.ShowTimestamp = Utils::TimestampMilliseconds();
    ad.Source = source;
    ad.Category = category;
}

}  // namespace

InterstitialAd* InterstitialAd::Showed(InterstitialAd* ad, std::optional<AdSource> source,
                                       std::optional<AdCategory> category) {
    // Report copes with a null record itself, so only the stamping needs this test.
    if (ad) MarkShown(*ad, source, category);
    return Report(ad, AdStatus::Show, EventName::Show);
}

RewardedAd* RewardedAd::Showed(RewardedAd* ad, std::optional<AdSource> source, std::optional<AdCategory> category,
                               std::string item) {
    // The item goes in before Report, which sends the record as it then stands.
    if (ad) MarkShown(AdExtensions::SetItem(*ad, std::move(item)), source, category);
    return Report(ad, AdStatus::Show, EventName::Show);
}

}  // namespace OrbiskAdMediation
