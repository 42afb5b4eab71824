#pragma once

#include <optional>
#include <string>

namespace engine {
class FieldList;
}

namespace platform {

/// What the consent form has recorded.
struct ConsentAnswers {
    bool hasSupportedCmp = false;
    bool isGdpr = false;
    bool canShowAds = true;
    bool canShowPersonalizedAds = true;
    bool canTrackAnalytics = true;

    void Fields(engine::FieldList& f);
};

/// Why the consent form fails to show.
struct ConsentFormError {
    int code = 0;
    std::string message;
    int cmpCode = -1;
    std::string cmpMessage;

    void Fields(engine::FieldList& f);
};

/// The setting "native_plugin": how the local plugin answers.
struct PluginOptions {
    bool failsToInitialize = false;
    /// Real seconds until it reports ready.
    double readyDelay = 0;
    /// Sends its events as the message OnForwardEvent, not through the callback.
    bool sendsEventsAsMessages = false;

    // An empty text stands for the device's own value.
    std::string appVersion;
    std::string buildNumber = "1";
    std::string locale;
    std::string advertisingId;
    bool limitAdTracking = false;
    /// Reported once for each install, unless empty.
    std::string installReferrer;

    ConsentAnswers consent;
    std::optional<ConsentFormError> consentFormError;

    /// Real seconds.
    double requestTimeout = 15;
    double drainAtQuit = 1;

    void Fields(engine::FieldList& f);
};

}  // namespace platform
