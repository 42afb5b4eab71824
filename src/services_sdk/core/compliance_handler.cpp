/*
 * Passes a notice to the core's popup only if it is present and required.
 */
#include "services_sdk/core/compliance_handler.h"

#include "services_sdk/core/orbisk_core.h"

namespace OrbiskSDK {

void OrbiskComplianceHandler::ShowTermsOfServicePopup(bool force) {
    // Held by reference, so forcing changes the stored response. Absent terms stay hidden even
    // when forced.
    std::optional<BaseComplianceData>& tos = _openResponse.compliance.tos;
    if (force && tos) tos->isRequired = true;
    ShowRequiredCompliance(tos);
}

void OrbiskComplianceHandler::ShowRequiredCompliance(const std::optional<BaseComplianceData>& data) {
    if (data && data->isRequired) AskCore(&OrbiskCore::ShowCompliancePopup, *data);
}

}  // namespace OrbiskSDK
