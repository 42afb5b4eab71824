/*
 * Asks for a store rating on demand or after a delay, and remembers across runs that the delayed
 * prompt was made. StartWith keeps the settings, builds the timer when wanted and works out the
 * store link. The timer's Update counts frames until Show calls back into ShowRatingPopup, which
 * starts Review. Review runs the store's two steps, and a failure in either one logs the error and
 * opens the link.
 */
#include "services_sdk/modules/app_rating.h"

#include "engine/core/time.h"
#include "platform/device/device.h"
#include "platform/device/url_opener.h"
#include "platform/store/store_page.h"
#include "platform/store/store_review.h"
#include "services_sdk/core/utilities/orbisk_logger.h"
#include "services_sdk/core/utilities/storage.h"
#include "services_sdk/core/utilities/utils.h"

namespace OrbiskSDK {
namespace {

constexpr char kNotEnabled[] = "App ratings is not enabled from config!";

}  // namespace

void AppRatingSaveData::Fields(engine::FieldList& f) {
    f("didShown", didShown);
    f("lastShownDate", lastShownDate);
}

void TimeBasedAppRating::Init(AppRating& appRating, const AppRatingConfig& config) {
    _appRating = appRating;
    _config = config;
    if (!_config.IsEnabled) return;
    LoadData();
    // The routine runs on the AppRating object, so StopAllRoutines there also ends this loop. Once
    // a prompt is on record, no loop starts.
    if (!_persistData.didShown) appRating.StartRoutine(Update());
}

void TimeBasedAppRating::SaveData() { PlayerPrefUtils::SaveData(SaveKey, _persistData); }

void TimeBasedAppRating::LoadData() {
    _persistData = PlayerPrefUtils::LoadData<AppRatingSaveData>(SaveKey).value_or(AppRatingSaveData());
}

engine::Routine TimeBasedAppRating::Update() {
    while (!_persistData.didShown) {
        _timer += engine::Time::Delta();
        // With a delay of 120 this fires in the first frame where the summed deltas reach 120; a
        // delay of 0 fires on the first pass.
        if (!_hasFired && _timer >= static_cast<float>(_config.ShowDelayTime)) {
            _hasFired = true;
            _timer = 0;
            Show();
        }
        co_await engine::NextFrame();
    }
}

void TimeBasedAppRating::Show() {
    if (!_config.IsEnabled) return OrbiskLogger::LogWarning(kNotEnabled, AppRating::LogPrefix);
    if (_persistData.didShown)
        return OrbiskLogger::LogWarning("App rating has been shown before!", AppRating::LogPrefix);
    _appRating->ShowRatingPopup();
    // ShowRatingPopup only starts the review routine, so the prompt counts as shown even if the
    // store flow later fails. Setting the flag also ends the loop in Update.
    _persistData = {.didShown = true, .lastShownDate = Utils::NowToBinaryString()};
    SaveData();
}

void AppRating::StartWith(const AppRatingConfig& config) {
    SetStarterConfig(config);
    if (config.IsTimeBased) {
        // The routine of an earlier timer must not outlive it.
        if (_timeBasedAppRating) StopAllRoutines();
        _timeBasedAppRating = std::make_unique<TimeBasedAppRating>();
        _timeBasedAppRating->Init(*this, config);
    }
    _storeUrl = platform::StorePageUrl(config.StoreId.empty() ? platform::Application::Identifier() : config.StoreId);
}

void AppRating::ShowRatingPopup() {
    if (!IsEnabled()) return OrbiskLogger::LogWarning(kNotEnabled, LogPrefix);
    ShowNativePopup();
}

void AppRating::ShowNativePopup() { StartRoutine(Review()); }

engine::Routine AppRating::Review() {
    platform::StoreReview& store = platform::StoreReview::Get();
    const auto request = store.RequestReviewFlow();
    co_await request.Wait();
    if (!request.Succeeded()) co_return FallBackToStorePage("Google play request flow error: " + request.Error());

    // The launch needs the result of the first step, so it can't start until that request has
    // succeeded.
    const auto launch = store.LaunchReviewFlow(request.Result());
    co_await launch.Wait();
    if (!launch.Succeeded()) FallBackToStorePage("Google play launch flow error: " + launch.Error());
}

void AppRating::FallBackToStorePage(const std::string& error) const {
    OrbiskLogger::LogError(error, LogPrefix);
    OrbiskLogger::LogWarning("No-Opt, opening store url", LogPrefix);
    platform::OpenUrl(_storeUrl);
}

}  // namespace OrbiskSDK
