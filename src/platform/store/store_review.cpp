/*
 * Acts out the store's review in two steps, each after the delay: a request answers with a
 * numbered flow, and a launch shows a dialog whose button completes the task. An error named in
 * the options makes its step fail instead.
 */
#include "platform/store/store_review.h"

#include "engine/storage/settings_file.h"
#include "platform/core/call_later.h"
#include "platform/device/system_dialog.h"

namespace platform {
namespace {

const engine::Setting<LocalStoreReview::Options> kOptions("store_review", {});

void ShowReviewDialog(const Task<>& launch) {
    const auto finish = [launch] { launch.Complete(); };
    SystemDialog::Show({"StoreReviewDialog",
                        "Enjoying Tarnwick?",
                        "On a phone, the store would ask for your rating here.",
                        {{"CloseButton", "Close", finish}}});
}

}  // namespace

StoreReview& StoreReview::Local() { return LocalStoreReview::Instance(); }

void LocalStoreReview::Options::Fields(engine::FieldList& f) {
    f("delay", delay);
    f("requestError", requestError);
    f("launchError", launchError);
}

LocalStoreReview::LocalStoreReview() : options(kOptions.Get()) {}

LocalStoreReview& LocalStoreReview::Instance() {
    static LocalStoreReview instance;
    return instance;
}

Task<ReviewFlow> LocalStoreReview::RequestReviewFlow() {
    calls.Record("RequestReviewFlow");
    // The number is used up even when the request fails: if the first fails, the next flow has id
    // 2.
    return AnswerLater(options.delay, ReviewFlow{++_lastFlowId}, options.requestError);
}

Task<> LocalStoreReview::LaunchReviewFlow(const ReviewFlow& flow) {
    calls.Record("LaunchReviewFlow", {std::to_string(flow.id)});
    const Task<> launch;
    // The error is copied at the call, so changing the options during the delay affects later
    // launches only.
    CallLater(options.delay, [launch, error = options.launchError] {
        if (!error.empty()) return launch.Fail(error);
        ShowReviewDialog(launch);
    });
    return launch;
}

}  // namespace platform
