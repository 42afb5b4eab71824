#include "platform/ads/placeholder_ad.h"

#include "engine/core/time.h"
#include "engine/data/enum_names.h"
#include "engine/world/scene_object.h"

namespace platform {

PlaceholderAd& PlaceholderAd::Create(AdFormat format, bool isTall) {
    engine::SceneObject& object = engine::SceneObject::Create(std::string(engine::EnumName(format)) + "Ad", false);
    auto& ad = object.AddComponent<PlaceholderAd>(format, isTall);
    if (buildView) buildView(ad);
    object.SurviveLoads();
    return ad;
}

void PlaceholderAd::Play(float duration) {
    GetObject().SetActive(true);
    StartRoutine(Run(duration));
}

engine::Routine PlaceholderAd::Run(float duration) {
    for (float left = duration; left > 0; left -= engine::Time::RealDelta()) {
        onProgress.Raise(left, left / duration);
        co_await engine::NextFrame();
    }
    Close(true);
}

void PlaceholderAd::Close(bool isWatched) {
    if (GetObject().IsBeingDestroyed()) return;
    engine::Destroy(GetObject());
    onClosed.Raise(isWatched);
}

}  // namespace platform
