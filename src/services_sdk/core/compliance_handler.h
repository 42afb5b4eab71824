#pragma once

#include "services_sdk/network/responses.h"

namespace OrbiskSDK {

/// Shows the terms of service and the notice to a blocked user, as the backend asks.
class OrbiskComplianceHandler {
public:
    explicit OrbiskComplianceHandler(OrbiskSDK::OpenResponse openResponse) : _openResponse(std::move(openResponse)) {}

    const OrbiskSDK::OpenResponse& OpenResponse() const { return _openResponse; }
    void SetOpenResponse(OrbiskSDK::OpenResponse openResponse) { _openResponse = std::move(openResponse); }

    void ShowBlockedPopupView() const { ShowRequiredCompliance(_openResponse.compliance.blocked); }
    /// Forcing it marks the terms as required from now on.
    void ShowTermsOfServicePopup(bool force);
    static void ShowRequiredCompliance(const std::optional<BaseComplianceData>& data);
    /// The backend has no call for an acceptance.
    void SendTosAccept() const {}

private:
    OrbiskSDK::OpenResponse _openResponse;
};

}  // namespace OrbiskSDK
