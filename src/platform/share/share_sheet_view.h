#pragma once

#include <functional>

#include "engine/core/event.h"
#include "engine/world/component.h"
#include "platform/share/share_sheet.h"

namespace platform {

/// The local share sheet's window, in place of the phone's own: it shows what would be sent, covers the game and
/// outlasts scene loads.
class ShareSheetView : public engine::Component {
public:
    static constexpr int kSortingOrder = 1900;
    static constexpr char kNotice[] = "Test sheet: nothing leaves this device";
    /// The one target that it offers.
    static constexpr char kTarget[] = "local";

    /// Gives a new sheet its look, on the sheet's own object. The game's content sets this.
    inline static std::function<void(ShareSheetView&)> buildView;

    /// With whether the player sent it. Raised once, after the sheet has begun to close; a sheet taken away
    /// unanswered counts as cancelled.
    engine::Event<bool> onAnswered;

    explicit ShareSheetView(ShareContent content) : _content(std::move(content)) {}

    /// Its object is named "ShareSheet".
    static ShareSheetView& Show(ShareContent content);

    const ShareContent& Content() const { return _content; }
    void Send() { Answer(true); }
    void Cancel() { Answer(false); }

private:
    void OnDestroy() override;
    void Answer(bool isShared);

    ShareContent _content;
    bool _isAnswered = false;
};

}  // namespace platform
