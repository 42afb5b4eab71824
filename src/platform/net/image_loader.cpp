#include "platform/net/image_loader.h"

#include "engine/render/image_decoder.h"
#include "engine/world/world.h"

namespace platform {

void ImageLoader::Initialize() { engine::World::Get<ImageLoader>(); }

Task<engine::SpritePtr> ImageLoader::Load(const std::string& url) {
    const HttpRequest request{.url = url, .timeout = std::chrono::seconds(30)};
    return engine::World::Get<ImageLoader>()._downloads.emplace_back(request).task;
}

void ImageLoader::Run(engine::Phase phase) {
    if (phase != engine::Phase::Input) return;
    for (const Download& download : _downloads) {
        if (download.call.IsDone()) Finish(download);
    }
    _downloads.remove_if([](const Download& download) { return download.task.IsDone(); });
}

void ImageLoader::Finish(const Download& download) {
    const HttpResponse& response = download.call.Response();
    if (response.outcome != HttpOutcome::Success) return download.task.Fail(response.error);
    const engine::TexturePtr texture = engine::DecodeImage(response.body);
    if (!texture) return download.task.Fail("The answer is not a picture.");
    download.task.Complete(engine::MakeSprite(texture));
}

}  // namespace platform
