#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "services_sdk/core/utilities/dictionary.h"
#include "services_sdk/data/ad_types.h"

namespace OrbiskSDK {

/// One paid impression, as the ad-mediation adapter reports it.
class IAdImpression {
public:
    virtual ~IAdImpression() = default;

    /// The id of the ad that it belongs to, or 0.
    virtual int64_t Id() const = 0;
    virtual AdType Type() const = 0;
    virtual std::string ToString() const = 0;

    std::string Source;
    std::optional<double> Revenue;
    std::string Currency;
    std::optional<int> ImpressionsCount;
    std::string RevenueNetwork;
    std::string RevenueUnit;
    std::string RevenuePlacement;
    std::string NetworkPlacement;
    std::string Format;
    std::string CreativeIdentifier;
    ValueMap ExtraParams;
};

/// What is known of an ad at its current step.
class IAd {
public:
    virtual ~IAd() = default;

    /// Reports the current step to analytics.
    virtual void SendEvent() const = 0;

    /// The Unix time of the record's making, in milliseconds.
    int64_t Id = 0;
    AdStatus Status = AdStatus::None;
    /// The name of the current step's event.
    std::string EventKey;
    std::optional<AdSource> Source;
    std::optional<AdCategory> Category;
    /// What the player gets for watching.
    std::string Item;
    int ErrorCode = 0;
    std::string ErrorMessage;
    std::shared_ptr<IAdImpression> AdImpression;
};

/// Base of the record that follows one full-screen ad from its load to its close.
class Ad : public IAd {
public:
    static constexpr char Tag[] = "OrbiskAd";

    /// Unix milliseconds; 0 while it has not been shown.
    int64_t ShowTimestamp = 0;

    /// Seconds since it was shown.
    double AdDuration() const;
    std::optional<std::string> GetSourceString() const;
    std::optional<std::string> GetCategoryString() const;
    void SendEvent() const override;
    std::string ToString() const;

protected:
    Ad() = default;

private:
    ValueMap EventParameters() const;
};

/// Makes and fills ad records. Each setter returns the record that it was given.
class AdExtensions {
public:
    template <class T>
    static T New() {
        T ad;
        ad.Id = NewId();
        return ad;
    }

    template <class T>
    static T& SetStatus(T& ad, AdStatus status) {
        return With(ad, ad.Status, status);
    }
    template <class T>
    static T& SetSource(T& ad, std::optional<AdSource> source) {
        return With(ad, ad.Source, source);
    }
    template <class T>
    static T& SetCategory(T& ad, std::optional<AdCategory> category) {
        return With(ad, ad.Category, category);
    }
    template <class T>
    static T& SetEventKey(T& ad, std::string eventKey) {
        return With(ad, ad.EventKey, std::move(eventKey));
    }
    template <class T>
    static T& SetItem(T& ad, std::string item) {
        return With(ad, ad.Item, std::move(item));
    }
    template <class T>
    static T& SetError(T& ad, int code, std::string message) {
        ad.ErrorCode = code;
        return With(ad, ad.ErrorMessage, std::move(message));
    }
    template <class T>
    static T& SetAdImpression(T& ad, std::shared_ptr<IAdImpression> impression) {
        return With(ad, ad.AdImpression, std::move(impression));
    }
    template <class T>
    static T& SetShowTimestamp(T& ad, int64_t timestamp) {
        return With(ad, ad.ShowTimestamp, timestamp);
    }

private:
    static int64_t NewId();

    template <class T, class Field>
    static T& With(T& ad, Field& field, Field value) {
        field = std::move(value);
        return ad;
    }
};

}  // namespace OrbiskSDK
