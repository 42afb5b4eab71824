#pragma once

#include <functional>
#include <optional>
#include <string>

#include "services_sdk/core/utilities/dictionary.h"
#include "services_sdk/core/utilities/singleton.h"

namespace OrbiskSDK {

/// Why the consent form could not be completed.
struct CmpError {
    enum class ErrorCode { Unspecified = -1, IntegrationError = 1, FormUnavailable = 2, FormNotRequired = 3 };

    ErrorCode Code = ErrorCode::Unspecified;
    std::string Message;
    /// The form's own code and message.
    int CmpCode = -1;
    std::string CmpMessage;

    static CmpError New(const Dictionary& map);
    static ErrorCode GetCode(int code);
    std::string ToString() const;
};

/// The player's privacy consent, as the native plugin's form recorded it. Where there is no form, all is allowed.
class CmpService : public Singleton<CmpService> {
public:
    /// Gets no error on success.
    using Completion = std::function<void(const std::optional<CmpError>&)>;

    bool HasSupportedCmp() const;
    bool IsGdpr() const;
    bool CanShowAds() const;
    bool CanShowPersonalizedAds() const;
    bool CanTrackAnalytics() const;

    /// The callback replaces any earlier one, and hears of every completion from now on.
    void ShowCmp(Completion callback);
    static void NotifyCompletedIfNeeded(const std::optional<Dictionary>& error);

private:
    inline static Completion _onCompleted;
};

}  // namespace OrbiskSDK
