/*
 * Ties the JSON keys of the backend's answers to the members that Response<T> reads them into.
 */
#include "services_sdk/network/responses.h"

#include "engine/data/json.h"

namespace OrbiskSDK {

// A status still 0 after reading is replaced by the HTTP code in Response, so 0 counts as not
// given by the body.
void AckResponse::Fields(engine::FieldList& f) {
    f("status", status);
    f("success", success);
    f("message", message);
}

void HealthResponse::Fields(engine::FieldList& f) {
    f("retryPeriod", retryPeriod);
    f("retryCount", retryCount);
    f("timestamp", timestamp);
}

void BaseComplianceData::Fields(engine::FieldList& f) {
    f("isRequired", isRequired);
    f("title", title);
    f("content", content);
    f("privacyPolicyText", privacyPolicyText);
    f("privacyPolicyUrl", privacyPolicyUrl);
    f("termsOfServiceText", termsOfServiceText);
    f("termsOfServiceUrl", termsOfServiceUrl);
    f("textActionButton", textActionButton);
}

// Both are optional, so a notice can be absent altogether, which differs from one that is there
// with isRequired false.
void ComplianceGroup::Fields(engine::FieldList& f) {
    f("tos", tos);
    f("blocked", blocked);
}

void OpenResponse::Fields(engine::FieldList& f) {
    f("orbiskId", orbiskId);
    f("countryCode", countryCode);
    f("settings", settings);
    f("compliance", compliance);
}

void AvatarResponse::Fields(engine::FieldList& f) { f("avatars", avatars); }

}  // namespace OrbiskSDK
