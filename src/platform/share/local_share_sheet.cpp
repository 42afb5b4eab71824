/*
 * Plays out a share on the device itself: a request waits out the delay, a ShareSheetView asks the
 * player, and the choice waits out the delay again before it reaches the caller. The busy flag
 * covers the first wait too, when no sheet exists yet.
 */
#include "platform/share/local_share_sheet.h"

#include "engine/core/log.h"
#include "engine/storage/settings_file.h"
#include "platform/core/call_later.h"
#include "platform/share/share_sheet_view.h"

namespace platform {
namespace {

const engine::Setting<LocalShareSheet::Options> kOptions("local_share_sheet", {});

}  // namespace

ShareSheet& ShareSheet::Local() { return LocalShareSheet::Instance(); }

void LocalShareSheet::Options::Fields(engine::FieldList& f) { f("delay", delay); }

LocalShareSheet::LocalShareSheet() : options(kOptions.Get()) {}

LocalShareSheet& LocalShareSheet::Instance() {
    static LocalShareSheet instance;
    return instance;
}

void LocalShareSheet::Share(ShareContent content, Answered onAnswered) {
    calls.Record("Share", {content.text, content.subject});
    if (_isBusy) {
        engine::Log::Warning("The share sheet is open already.");
        CallLater(0, [onAnswered = std::move(onAnswered)] { onAnswered({}); });
        return;
    }
    _isBusy = true;
    // The lambda is mutable so that the content can be moved on into the sheet; its captures would
    // otherwise be const.
    CallLater(options.delay, [this, content = std::move(content), onAnswered = std::move(onAnswered)]() mutable {
        ShareSheetView& sheet = ShareSheetView::Show(std::move(content));
        sheet.onAnswered.Add([this, onAnswered](bool isShared) { Answer(onAnswered, isShared); });
        _sheet = sheet;
    });
}

void LocalShareSheet::Answer(const Answered& onAnswered, bool isShared) {
    calls.Record("Answer", {isShared ? "shared" : "cancelled"});
    _sheet = {};
    // Cleared before the delayed answer goes out, so the caller's callback can already ask for the
    // next sheet.
    _isBusy = false;
    CallLater(options.delay, [onAnswered, isShared] {
        onAnswered({isShared, isShared ? ShareSheetView::kTarget : ""});
    });
}

}  // namespace platform
