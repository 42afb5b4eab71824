#pragma once

#include <string>

#include "platform/core/call_log.h"
#include "platform/core/service.h"
#include "platform/core/task.h"

namespace engine {
class FieldList;
}

namespace platform {

/// The store's leave to show its review form once.
struct ReviewFlow {
    int id = 0;
};

/// The store's in-app review. A failed task carries the name of the store's error.
class StoreReview : public Service<StoreReview> {
public:
    static StoreReview& Local();

    virtual Task<ReviewFlow> RequestReviewFlow() = 0;
    /// Ends when the form has closed, without telling whether the player rated.
    virtual Task<> LaunchReviewFlow(const ReviewFlow& flow) = 0;
};

/// Shows a small dialog in place of the store's form.
class LocalStoreReview : public StoreReview {
public:
    /// The setting "store_review". A step fails when it is given an error's name.
    struct Options {
        double delay = 0;
        std::string requestError;
        std::string launchError;

        void Fields(engine::FieldList& f);
    };

    static LocalStoreReview& Instance();

    Options options;
    CallLog calls;

    Task<ReviewFlow> RequestReviewFlow() override;
    Task<> LaunchReviewFlow(const ReviewFlow& flow) override;

private:
    LocalStoreReview();

    int _lastFlowId = 0;
};

}  // namespace platform
