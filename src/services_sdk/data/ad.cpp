/*
 * Derives values from an ad record and reports its current step to analytics. SendEvent logs the
 * whole record, then passes its event key and a freshly built parameter map to the analytics
 * module. The fields must therefore be set before the call.
 */
#include "services_sdk/data/ad.h"

#include <fmt/format.h>

#include "services_sdk/core/utilities/extensions.h"
#include "services_sdk/core/utilities/orbisk_logger.h"
#include "services_sdk/core/utilities/utils.h"
#include "services_sdk/modules/analytics.h"

namespace OrbiskSDK {

double Ad::AdDuration() const {
    // Measured up to the moment of the call, so it keeps growing after the ad closes. The zero
    // test keeps an unshown ad from yielding the whole time since 1970.
    return ShowTimestamp == 0 ? 0 : Utils::ToSeconds(Utils::TimestampMilliseconds() - ShowTimestamp);
}

std::optional<std::string> Ad::GetSourceString() const {
    return Source ? EnumExtensions::GetEnumMemberValue(*Source) : std::nullopt;
}

std::optional<std::string> Ad::GetCategoryString() const {
    return Category ? EnumExtensions::GetEnumMemberValue(*Category) : std::nullopt;
}

void Ad::SendEvent() const {
    if (EventKey.empty()) return OrbiskLogger::LogWarning("EventKey is empty or null", Tag);
    OrbiskLogger::Log(ToString(), Tag);
    // The parameters are built inside the guarded call, so a failure there is handled like one in
    // tracking.
    LogFailureOf([this] { Analytics::Instance()->TrackEvent(EventKey, EventParameters()); });
}

ValueMap Ad::EventParameters() const {
    using Names = Analytics::Params;
    ValueMap parameters;
    parameters[Names::AdStatus] = ValueOf(EnumExtensions::GetEnumMemberValue(Status));
    // Status, revenue and duration are always present. Revenue is 0 both without an impression and
    // with one that names no amount; the optional details below are left out when unset.
    parameters[Names::AdRevenue] = AdImpression ? AdImpression->Revenue.value_or(0) : 0.0;
    parameters[Names::AdDuration] = Utils::RoundToHundredths(AdDuration());
    if (Id != 0) parameters[Names::AdId] = Id;
    if (Source) parameters[Names::AdSource] = ValueOf(GetSourceString());
    if (Category) parameters[Names::AdCategory] = ValueOf(GetCategoryString());
    if (!Item.empty()) parameters[Names::AdItem] = Item;
    if (ErrorCode != 0) parameters[Names::AdErrorCode] = ErrorCode;
    if (!ErrorMessage.empty()) parameters[Names::AdErrorMessage] = ErrorMessage;
    return parameters;
}

std::string Ad::ToString() const {
    return fmt::format(
        "Id: {}, ShowTimestamp: {}, Status: {}, Source: {}, Category: {}, Item: {}, EventKey: {}, ErrorCode: {}, "
        "ErrorMessage: {}, AdImpression: {}, AdDuration: {}",
        Id, ShowTimestamp, EnumExtensions::ToString(Status), Source ? EnumExtensions::ToString(*Source) : "",
        Category ? EnumExtensions::ToString(*Category) : "", Item, EventKey, ErrorCode, ErrorMessage,
        AdImpression ? AdImpression->ToString() : "", AdDuration());
}

// A clock reading is above 0, which leaves 0 free to mean no id in EventParameters.
int64_t AdExtensions::NewId() { return Utils::TimestampMilliseconds(); }

}  // namespace OrbiskSDK
