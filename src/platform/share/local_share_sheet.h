#pragma once

#include "engine/core/ref.h"
#include "platform/core/call_log.h"
#include "platform/share/share_sheet.h"

namespace engine {
class FieldList;
}

namespace platform {

class ShareSheetView;

/// Shares nothing: it shows the text on a sheet of its own and answers with the player's choice there.
class LocalShareSheet : public ShareSheet {
public:
    /// The setting "local_share_sheet".
    struct Options {
        /// Real seconds before the sheet shows, and again before the answer arrives.
        double delay = 0;

        void Fields(engine::FieldList& f);
    };

    static LocalShareSheet& Instance();

    Options options;
    CallLog calls;

    void Share(ShareContent content, Answered onAnswered) override;
    bool IsShowing() const override { return _isBusy; }

    /// The sheet that waits for the player's answer, if any.
    engine::Ref<ShareSheetView> Sheet() const { return _sheet; }

private:
    LocalShareSheet();

    void Answer(const Answered& onAnswered, bool isShared);

    engine::Ref<ShareSheetView> _sheet;
    /// From the request until the player answers.
    bool _isBusy = false;
};

}  // namespace platform
