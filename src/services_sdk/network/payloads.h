#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "services_sdk/data/enums.h"
#include "services_sdk/network/params.h"

namespace OrbiskSDK {

/// Who the user and the device are. Every request to the backend carries this.
class BasePayload {
public:
    virtual ~BasePayload() = default;

    std::string platform = Platform::Android;
    bool sandbox = false;
    std::string idfa;
    std::string idfv;
    std::string gpsAdId;
    std::string androidId;
    std::string orbiskId;
    std::string clientId;
    std::string bundleId;
    std::string appVersion;
    std::string appBuildNumber;
    std::string sdkVersion;
    std::string engineVersion;
    std::string deviceLang;
    std::string deviceModel;
    std::string deviceCpuArch;
    std::string deviceOsVersion;
    std::string deviceTimeZoneOffset;
    std::string devicePushToken;
    int64_t firstInstallTime = 0;
    float realTimeSinceStartup = 0;
    bool isFirstOpen = false;

    bool DidFilled() const { return _didFilled; }
    virtual void FillFields();
    /// Updates only what can change during a run.
    virtual void Refresh();
    virtual std::string ToJson() const;
    virtual void Fields(engine::FieldList& f);

private:
    bool _didFilled = false;
};

/// One reported event. It is filled as it is made, and keeps that moment's time and number however late it is sent.
class EventPayload : public BasePayload {
public:
    EventPayload(std::string name, int levelNumber, std::string nameOfLevel, int64_t timeInLevel,
                 const OptionalParams& eventParameters);
    EventPayload(ActivityKind kind, std::string name, int levelNumber, std::string nameOfLevel, int64_t timeInLevel,
                 const OptionalParams& eventParameters);

    std::string activityKind;
    std::string eventName;
    int eventOrder = 0;
    /// Unix microseconds.
    int64_t eventTimestamp = 0;
    int level = -1;
    std::string levelName;
    int64_t levelTime = 0;
    double ltv = 0;
    Params parameters;

    void Fill() { FillFields(); }
    void FillFields() override;
    void Fields(engine::FieldList& f) override;
};

/// An event with the frame rate and the memory figures.
class DiagnosticPayload : public EventPayload {
public:
    using EventPayload::EventPayload;

    static std::shared_ptr<DiagnosticPayload> New(const std::string& eventName);
};

class SessionPayload : public EventPayload {
public:
    SessionPayload() : EventPayload(ActivityKind::Session, "", -1, "", 0, {}) {}

    /// An id of 0 stands for now.
    static std::shared_ptr<SessionPayload> New(int64_t sessionId = 0);

    int64_t startTime = 0;
    int64_t endTime = 0;

    int64_t SessionId() const { return _sessionId; }
    void FillFields() override;
    void Fields(engine::FieldList& f) override;

private:
    int64_t _sessionId = 0;
};

class TransactionPayload : public EventPayload {
public:
    TransactionPayload(std::string name, int levelNumber, std::string nameOfLevel, int64_t timeInLevel,
                       const OptionalParams& eventParameters, std::string origin, int64_t change, int64_t remaining);

    std::string source;
    int64_t amount = 0;
    int64_t remainAmount = 0;

    void Fields(engine::FieldList& f) override;
};

/// Which advertising brought this user.
struct UaData {
    std::string adId;
    std::string network;
    std::string adGroup;
    std::string campaign;
    std::string creative;
    std::string clickLabel;
    std::string trackerName;
    std::string trackerToken;
    std::string costType;
    std::string costCurrency;
    std::optional<double> costAmount;
    std::string fbInstallReferrer;

    void Fields(engine::FieldList& f);
};

/// The user, as the open and update calls send it.
class UserPayload : public BasePayload {
public:
    static std::shared_ptr<UserPayload> New();

    std::string token;
    std::string consentStatus;
    std::optional<UaData> ua;

    void FillFields() override;
    void Refresh() override;
    void Fields(engine::FieldList& f) override;
};

}  // namespace OrbiskSDK
