#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "services_sdk/data/app_settings.h"

namespace OrbiskSDK {

/// The backend's plain yes or no, and the body of its errors.
struct AckResponse {
    int64_t status = 0;
    bool success = false;
    std::string message;

    void Fields(engine::FieldList& f);
};

struct HealthResponse {
    int retryPeriod = 300;
    int retryCount = 2;
    int64_t timestamp = 0;

    void Fields(engine::FieldList& f);
};

/// A text that the player may have to be shown, with its links and its button.
struct BaseComplianceData {
    bool isRequired = false;
    std::string title;
    std::string content;
    std::string privacyPolicyText;
    std::string privacyPolicyUrl;
    std::string termsOfServiceText;
    std::string termsOfServiceUrl;
    std::string textActionButton;

    void Fields(engine::FieldList& f);
};

struct ComplianceGroup {
    std::optional<BaseComplianceData> tos;
    std::optional<BaseComplianceData> blocked;

    void Fields(engine::FieldList& f);
};

/// The answer to the call that opens every run.
struct OpenResponse {
    std::string orbiskId;
    std::string countryCode;
    std::optional<AppSettings> settings;
    ComplianceGroup compliance;

    /// In force while the backend has not answered.
    static OpenResponse New() { return {.settings = AppSettings::Default()}; }

    void Fields(engine::FieldList& f);
};

struct AvatarResponse {
    std::vector<std::string> avatars;

    void Fields(engine::FieldList& f);
};

}  // namespace OrbiskSDK
