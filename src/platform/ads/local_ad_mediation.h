/*
 * Declares an ad mediation that answers from its options instead of a network. Options are split
 * by ad format, so units of one format share their revenue and errors, while load state, ad info
 * and placeholder are kept in a slot for each unit. The options and the call log are public, so a
 * caller can set up an outcome and then read what was asked.
 */
#pragma once

#include <map>

#include "platform/ads/ad_mediation.h"
#include "platform/core/call_log.h"

namespace engine {
class FieldList;
}

namespace platform {

class PlaceholderAd;

/// Serves plainly labelled placeholders, without a network.
class LocalAdMediation : public AdMediation {
public:
    /// A step fails when it is given an error's name.
    struct FormatOptions {
        double revenue = 0;
        std::string loadError;
        std::string displayError;

        void Fields(engine::FieldList& f);
    };

    /// The setting "ad_mediation".
    struct Options {
        double startDelay = 0;
        bool startFails = false;
        double loadDelay = 0;
        /// Of a full-screen ad, in seconds.
        float duration = 3;
        bool isTablet = false;
        FormatOptions banner, interstitial, rewarded, mrec;

        void Fields(engine::FieldList& f);
    };

    static LocalAdMediation& Instance();

    Options options;
    CallLog calls;

    void Start(const AdMediationConfig& config) override;

    void Load(const AdUnit& unit) override;
    bool IsReady(const AdUnit& unit) const override;
    void Show(const AdUnit& unit) override;

    void CreateView(const AdUnit& unit) override;
    void SetViewParameter(const AdUnit& unit, const std::string& key, const std::string& value) override;
    void SetViewBackground(const AdUnit& unit, engine::Color color) override;
    void ShowView(const AdUnit& unit) override;
    void HideView(const AdUnit& unit) override;
    void DestroyView(const AdUnit& unit) override;

    void ShowDebugger() override;
    // Read at each call, so a change to the options counts at once.
    bool IsTablet() const override { return options.isTablet; }

private:
    enum class State { Empty, Loading, Ready, Showing };

    // In its default form this is a unit with nothing loaded and no view.
    struct Slot {
        State state = State::Empty;
        AdInfo info;
        engine::Ref<PlaceholderAd> view;
    };

    LocalAdMediation();

    const FormatOptions& OptionsOf(AdFormat format) const;
    // Indexing the map inserts an Empty slot for a unit not met before, so a const method such as
    // IsReady cannot use this. The reference stays valid while other slots are added.
    Slot& SlotOf(const AdUnit& unit) { return _slots[{unit.format, unit.id}]; }
    void FinishLoad(const AdUnit& unit);
    void Display(const AdUnit& unit);
    void FailDisplay(const AdUnit& unit, const std::string& errorName);
    void OnClosed(const AdUnit& unit, bool isWatched);
    PlaceholderAd& CreatePlaceholder(const AdUnit& unit);
    void EnsureView(const AdUnit& unit);
    void PayForView(const AdUnit& unit);

    // The format is part of the key, so two units with the same id but different formats keep
    // separate slots.
    std::map<std::pair<AdFormat, std::string>, Slot> _slots;
    bool _isStarted = false;
    int _adsServed = 0;
};

}  // namespace platform
