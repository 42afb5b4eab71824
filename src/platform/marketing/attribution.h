#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/call_log.h"
#include "platform/core/service.h"
#include "platform/core/task.h"

namespace engine {
class FieldList;
}

namespace platform {

/// Where an install came from.
struct AttributionData {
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
    std::string socialInstallReferrer;

    void Fields(engine::FieldList& f);
};

enum class AttributionEnvironment { Sandbox, Production };
enum class AttributionLogLevel { Info, Suppress };

struct AttributionConfig {
    std::string appToken;
    AttributionEnvironment environment = AttributionEnvironment::Sandbox;
    bool allowSuppressLogLevel = false;
    AttributionLogLevel logLevel = AttributionLogLevel::Info;
    bool sendInBackground = false;
    bool costDataInAttribution = false;
    /// Holds the first session back until EndFirstSessionDelay.
    bool delayFirstSession = false;
    std::function<void(const AttributionData&)> onAttributionChanged;
    std::string externalDeviceId;
    std::string socialAppId;
};

struct CallbackParameter {
    std::string key;
    std::optional<std::string> value;

    bool operator==(const CallbackParameter&) const = default;
};

struct AttributionEvent {
    std::string token;
    std::optional<double> revenue = {};
    std::string currency = {};
    std::string transactionId = {};
    std::string purchaseToken = {};
    std::string deduplicationId = {};
    std::vector<CallbackParameter> parameters = {};
};

struct AttributionAdRevenue {
    std::string source;
    double revenue = 0;
    std::string currency;
    std::string network;
    std::string placement;
    std::optional<int> impressionsCount;
    std::string unit;
    std::vector<CallbackParameter> parameters;
};

/// What may be passed on to advertising partners.
struct PartnerSharing {
    struct Option {
        std::string partner;
        std::string key;
        std::string value;
    };

    /// Without a value, the overall switch stays as it is.
    std::optional<bool> isEnabled;
    std::vector<Option> granularOptions;
};

/// The service that tells which campaign brought a player, and is told what that player earns.
class Attribution : public Service<Attribution> {
public:
    static Attribution& Local();

    virtual void Start(AttributionConfig config) = 0;
    virtual void AddGlobalCallbackParameter(const std::string& key, const std::string& value) = 0;
    virtual void SetExternalDeviceIdInDelay(const std::string& id) = 0;
    virtual void EndFirstSessionDelay() = 0;
    virtual void TrackPartnerSharing(const PartnerSharing& sharing) = 0;
    virtual void TrackEvent(const AttributionEvent& event) = 0;
    virtual void TrackAdRevenue(const AttributionAdRevenue& revenue) = 0;
    virtual Task<std::string> GetDeviceId() = 0;
};

/// Only records what it is told, also before its start.
class LocalAttribution : public Attribution {
public:
    /// The setting "attribution".
    struct Options {
        double delay = 0;
        /// Reported in answer to the first session.
        std::optional<AttributionData> attribution;

        void Fields(engine::FieldList& f);
    };

    static LocalAttribution& Instance();

    Options options;
    /// A callback parameter is recorded as "key=value", or as "key" when it has no value.
    CallLog calls;

    /// Tells the app of a new attribution, in a later frame.
    void ChangeAttribution(const AttributionData& attribution);

    void Start(AttributionConfig config) override;
    void AddGlobalCallbackParameter(const std::string& key, const std::string& value) override;
    void SetExternalDeviceIdInDelay(const std::string& id) override;
    void EndFirstSessionDelay() override;
    void TrackPartnerSharing(const PartnerSharing& sharing) override;
    void TrackEvent(const AttributionEvent& event) override;
    void TrackAdRevenue(const AttributionAdRevenue& revenue) override;
    Task<std::string> GetDeviceId() override;

private:
    LocalAttribution();

    void SendFirstSession();

    AttributionConfig _config;
    bool _isHoldingFirstSession = false;
};

}  // namespace platform
