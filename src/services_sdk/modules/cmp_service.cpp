/*
 * Answers consent questions by passing them to the core, and turns the native form's result into a
 * typed error for the caller of ShowCmp. The callback is stored before the form is shown, so a
 * quick completion finds it, and NotifyCompletedIfNeeded reports through it without clearing it.
 */
#include "services_sdk/modules/cmp_service.h"

#include <fmt/format.h>

#include "services_sdk/core/orbisk_core.h"
#include "services_sdk/core/utilities/utils.h"

namespace OrbiskSDK {

CmpError CmpError::New(const Dictionary& map) {
    return {.Code = GetCode(Utils::GetIntFromDictionary(map, "code", 0)),
            .Message = Utils::GetStringFromDictionary(map, "message"),
            .CmpCode = Utils::GetIntFromDictionary(map, "cmpCode", -1),
            .CmpMessage = Utils::GetStringFromDictionary(map, "cmpMessage")};
}

// Codes 1 to 3 pass through and all others become Unspecified: 2 gives FormUnavailable, while 7,
// or the 0 that New uses for a missing code, gives Unspecified.
CmpError::ErrorCode CmpError::GetCode(int code) {
    const auto known = static_cast<ErrorCode>(code);
    return known >= ErrorCode::IntegrationError && known <= ErrorCode::FormNotRequired ? known : ErrorCode::Unspecified;
}

std::string CmpError::ToString() const {
    return fmt::format("Code: {}, Message: {}, CmpCode: {}, CmpMessage: {}", engine::EnumName(Code), Message, CmpCode,
                       CmpMessage);
}

bool CmpService::HasSupportedCmp() const { return AskCore(&OrbiskCore::HasSupportedCmp); }

bool CmpService::IsGdpr() const { return AskCore(&OrbiskCore::IsGdpr); }

// Without a supported form the answer is true and the core isn't asked for consent.
bool CmpService::CanShowAds() const { return !HasSupportedCmp() || AskCore(&OrbiskCore::CanShowAds); }

bool CmpService::CanShowPersonalizedAds() const {
    return !HasSupportedCmp() || AskCore(&OrbiskCore::CanShowPersonalizedAds);
}

bool CmpService::CanTrackAnalytics() const { return !HasSupportedCmp() || AskCore(&OrbiskCore::CanTrackAnalytics); }

void CmpService::ShowCmp(Completion callback) {
    _onCompleted = std::move(callback);
    AskCore(&OrbiskCore::ShowCmp);
}

void CmpService::NotifyCompletedIfNeeded(const std::optional<Dictionary>& error) {
    // A copy, because the callback may show the form again and so replace itself.
    const Completion onCompleted = _onCompleted;
    if (onCompleted) onCompleted(error ? std::optional(CmpError::New(*error)) : std::nullopt);
}

}  // namespace OrbiskSDK
