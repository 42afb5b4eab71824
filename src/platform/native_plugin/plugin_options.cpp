#include "platform/native_plugin/plugin_options.h"

#include "engine/data/json.h"

namespace platform {

void ConsentAnswers::Fields(engine::FieldList& f) {
    f("hasSupportedCmp", hasSupportedCmp);
    f("isGdpr", isGdpr);
    f("canShowAds", canShowAds);
    f("canShowPersonalizedAds", canShowPersonalizedAds);
    f("canTrackAnalytics", canTrackAnalytics);
}

void ConsentFormError::Fields(engine::FieldList& f) {
    f("code", code);
    f("message", message);
    f("cmpCode", cmpCode);
    f("cmpMessage", cmpMessage);
}

void PluginOptions::Fields(engine::FieldList& f) {
    f("failsToInitialize", failsToInitialize);
    f("readyDelay", readyDelay);
    f("sendsEventsAsMessages", sendsEventsAsMessages);
    f("appVersion", appVersion);
    f("buildNumber", buildNumber);
    f("locale", locale);
    f("advertisingId", advertisingId);
    f("limitAdTracking", limitAdTracking);
    f("installReferrer", installReferrer);
    f("consent", consent);
    f("consentFormError", consentFormError);
    f("requestTimeout", requestTimeout);
    f("drainAtQuit", drainAtQuit);
}

}  // namespace platform
