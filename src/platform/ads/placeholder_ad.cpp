/*
 * Runs a placeholder ad from creation to its end: Play activates the object and starts a
 * countdown, and both the countdown and Skip finish in Close.
 */
#include "platform/ads/placeholder_ad.h"

#include "engine/core/time.h"
#include "engine/data/enum_names.h"
#include "engine/world/scene_object.h"
#include "platform/core/built_view.h"

namespace platform {

PlaceholderAd& PlaceholderAd::Create(AdFormat format, bool isTall) {
    return CreateBuiltView<PlaceholderAd>(std::string(engine::EnumName(format)) + "Ad", format, isTall);
}

void PlaceholderAd::Play(float duration) {
    GetObject().SetActive(true);
    StartRoutine(Run(duration));
}

engine::Routine PlaceholderAd::Run(float duration) {
    // With a duration of 0 the loop is skipped, so nothing is divided by zero and the ad closes as
    // watched.
    for (float left = duration; left > 0; left -= engine::Time::RealDelta()) {
        onProgress.Raise(left, left / duration);
        co_await engine::NextFrame();
    }
    Close(true);
}

void PlaceholderAd::Close(bool isWatched) {
    // Keeps onClosed to a single report when Skip and the countdown both get here.
    if (GetObject().IsBeingDestroyed()) return;
    engine::Destroy(GetObject());
    onClosed.Raise(isWatched);
}

}  // namespace platform
