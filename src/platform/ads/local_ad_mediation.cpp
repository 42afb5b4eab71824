/*
 * Stands in for an ad service by serving placeholder ads with configured delays, revenue and
 * errors. Each unit has a slot that goes from empty through loading and ready to showing. A
 * full-screen ad returns to empty when it closes or fails to display, while a view stays in
 * showing until it is destroyed. Results reach the caller through the events of the unit's format,
 * and requests are noted in a call log.
 */
#include "platform/ads/local_ad_mediation.h"

#include <fmt/format.h>

#include "engine/storage/settings_file.h"
#include "engine/world/scene_object.h"
#include "platform/ads/placeholder_ad.h"
#include "platform/core/call_later.h"
#include "platform/device/system_dialog.h"

namespace platform {
namespace {

const engine::Setting<LocalAdMediation::Options> kOptions("ad_mediation", {});

constexpr int kLoadErrorCode = 1;
constexpr int kDisplayErrorCode = 2;

}  // namespace

AdMediation& AdMediation::Local() { return LocalAdMediation::Instance(); }

void LocalAdMediation::FormatOptions::Fields(engine::FieldList& f) {
    f("revenue", revenue);
    f("loadError", loadError);
    f("displayError", displayError);
}

void LocalAdMediation::Options::Fields(engine::FieldList& f) {
    f("startDelay", startDelay);
    f("startFails", startFails);
    f("loadDelay", loadDelay);
    f("duration", duration);
    f("isTablet", isTablet);
    f("banner", banner);
    f("interstitial", interstitial);
    f("rewarded", rewarded);
    f("mrec", mrec);
}

// The settings are read once, when the single instance is first used.
LocalAdMediation::LocalAdMediation() : options(kOptions.Get()) {}

LocalAdMediation& LocalAdMediation::Instance() {
    static LocalAdMediation instance;
    return instance;
}

const LocalAdMediation::FormatOptions& LocalAdMediation::OptionsOf(AdFormat format) const {
    if (format == AdFormat::Interstitial) return options.interstitial;
    if (format == AdFormat::Rewarded) return options.rewarded;
    return format == AdFormat::Banner ? options.banner : options.mrec;
}

void LocalAdMediation::Start(const AdMediationConfig& config) {
    // The log entry holds the user id first, then each extra parameter as key=value.
    CallLog::Arguments arguments{config.userId};
    for (const auto& [key, value] : config.extraParameters) arguments.push_back(key + "=" + value);
    calls.Record("Start", std::move(arguments));
    CallLater(options.startDelay, [this] {
        // Set before the event, so a handler already finds the service started. Loads that finish
        // earlier than this fail.
        _isStarted = !options.startFails;
        onInitialized.Raise(_isStarted);
    });
}

void LocalAdMediation::Load(const AdUnit& unit) {
    calls.Record("Load", {unit.id});
    Slot& slot = SlotOf(unit);
    // A repeated request while the slot is loading, ready or showing does nothing further and
    // brings no second event.
    if (slot.state != State::Empty) return;
    slot.state = State::Loading;
    CallLater(options.loadDelay, [this, unit] { FinishLoad(unit); });
}

void LocalAdMediation::FinishLoad(const AdUnit& unit) {
    Slot& slot = SlotOf(unit);
    if (slot.state != State::Loading) return;  // A view that was destroyed meanwhile.

    // The start is checked when the load finishes, not when it is requested. With a start delay of
    // 1 and a load delay of 2, a load requested right after Start still succeeds.
    const std::string error = _isStarted ? OptionsOf(unit.format).loadError : "NotStarted";
    if (!error.empty()) {
        // Emptied before the event, so that a handler can ask for another load at once.
        slot.state = State::Empty;
        return Events(unit.format).onLoadFailed.Raise({kLoadErrorCode, error, "The ad could not be loaded."});
    }

    slot.state = State::Ready;
    slot.info = {.revenue = OptionsOf(unit.format).revenue,
                 .networkName = "Local",
                 .adUnitId = unit.id,
                 .placement = "",
                 .networkPlacement = "placeholder",
                 .adFormat = std::string(engine::EnumName(unit.format)),
                 .creativeId = fmt::format("placeholder-{}", ++_adsServed)};
    Events(unit.format).onLoaded.Raise(slot.info);
    // A view already on screen pays here. Full-screen slots have no view and pay in Display
    // instead.
    PayForView(unit);
}

bool LocalAdMediation::IsReady(const AdUnit& unit) const {
    // A lookup with find adds no slot for a unit that was never loaded.
    const auto slot = _slots.find({unit.format, unit.id});
    return slot != _slots.end() && slot->second.state == State::Ready;
}

void LocalAdMediation::Show(const AdUnit& unit) {
    calls.Record("Show", {unit.id});
    // Failure goes through CallLater just as success does, and leaves the slot alone, so a second
    // Show cannot disturb an ad that is already up.
    if (!IsReady(unit)) return CallLater(0, [this, unit] { FailDisplay(unit, "NotReady"); });
    // Taken at once, before Display runs, so the same ad cannot be shown twice.
    SlotOf(unit).state = State::Showing;
    CallLater(0, [this, unit] { Display(unit); });
}

void LocalAdMediation::Display(const AdUnit& unit) {
    // A configured display error comes before the payment, so a failed ad earns nothing. The slot
    // is emptied and needs a new load.
    if (const std::string error = OptionsOf(unit.format).displayError; !error.empty()) {
        SlotOf(unit).state = State::Empty;
        return FailDisplay(unit, error);
    }
    Events(unit.format).onRevenuePaid.Raise(SlotOf(unit).info);
    PlaceholderAd& ad = CreatePlaceholder(unit);
    ad.onClosed.Add([this, unit](bool isWatched) { OnClosed(unit, isWatched); });
    ad.Play(options.duration);
}

void LocalAdMediation::FailDisplay(const AdUnit& unit, const std::string& errorName) {
    Events(unit.format).onDisplayFailed.Raise({kDisplayErrorCode, errorName, "The ad could not be shown."});
}

void LocalAdMediation::OnClosed(const AdUnit& unit, bool isWatched) {
    Slot& slot = SlotOf(unit);
    // Emptying the slot first lets handlers of either event load the next ad. Its info stays in
    // place for both events.
    slot.state = State::Empty;
    // An ad closed early skips the reward but still raises onHidden.
    if (isWatched && unit.format == AdFormat::Rewarded) Events(unit.format).onRewardReceived.Raise(slot.info);
    Events(unit.format).onHidden.Raise(slot.info);
}

PlaceholderAd& LocalAdMediation::CreatePlaceholder(const AdUnit& unit) {
    PlaceholderAd& ad = PlaceholderAd::Create(unit.format, IsTablet());
    // The slot is looked up at the click, so the event carries the info of the latest load.
    ad.onClicked.Add([this, unit] { Events(unit.format).onClicked.Raise(SlotOf(unit).info); });
    return ad;
}

void LocalAdMediation::CreateView(const AdUnit& unit) {
    calls.Record("CreateView", {unit.id});
    EnsureView(unit);
}

void LocalAdMediation::EnsureView(const AdUnit& unit) {
    // One view per unit: a second CreateView, or a ShowView after it, keeps the existing one and
    // starts no load.
    if (SlotOf(unit).view) return;
    SlotOf(unit).view = CreatePlaceholder(unit);
    Load(unit);
}

void LocalAdMediation::SetViewParameter(const AdUnit& unit, const std::string& key, const std::string& value) {
    calls.Record("SetViewParameter", {unit.id, key, value});
}

void LocalAdMediation::SetViewBackground(const AdUnit& unit, engine::Color color) {
    calls.Record("SetViewBackground", {unit.id, fmt::format("{} {} {} {}", color.r, color.g, color.b, color.a)});
    if (const auto view = SlotOf(unit).view) view->onBackgroundChanged.Raise(color);
}

void LocalAdMediation::ShowView(const AdUnit& unit) {
    calls.Record("ShowView", {unit.id});
    EnsureView(unit);
    SlotOf(unit).view->GetObject().SetActive(true);
    // Covers a view that loaded while hidden. If the load is still running, this finds nothing to
    // pay and FinishLoad pays later.
    CallLater(0, [this, unit] { PayForView(unit); });
}

/// A banner or MRec pays once, when it is both loaded and on screen.
void LocalAdMediation::PayForView(const AdUnit& unit) {
    Slot& slot = SlotOf(unit);
    if (slot.state != State::Ready || !slot.view || !slot.view->IsActiveAndEnabled()) return;
    // Leaving the ready state is what limits payment to one: a view with revenue 0.02 that is
    // hidden and shown again still brings 0.02 in all.
    slot.state = State::Showing;
    Events(unit.format).onRevenuePaid.Raise(slot.info);
}

void LocalAdMediation::HideView(const AdUnit& unit) {
    calls.Record("HideView", {unit.id});
    // The slot keeps its state, so showing the view again needs no new load.
    if (const auto view = SlotOf(unit).view) view->GetObject().SetActive(false);
}

void LocalAdMediation::DestroyView(const AdUnit& unit) {
    calls.Record("DestroyView", {unit.id});
    // The slot is reset before the object goes, so a load still pending finds it empty and raises
    // no event.
    if (const auto view = std::exchange(SlotOf(unit), {}).view) engine::Destroy(view->GetObject());
}

void LocalAdMediation::ShowDebugger() {
    calls.Record("ShowDebugger");
    // Indexed by the slot's state, so the order has to follow the State values.
    constexpr const char* kStateNames[] = {"empty", "loading", "ready", "shown"};
    std::string report = _isStarted ? "Local placeholders are being served." : "The service is not running.";
    for (const auto& [unit, slot] : _slots) {
        report += fmt::format("\n{}: {}", engine::EnumName(unit.first), kStateNames[static_cast<int>(slot.state)]);
    }
    SystemDialog::Show({"MediationDebugger", "Ad mediation", report, {{"CloseButton", "Close"}}});
}

}  // namespace platform
