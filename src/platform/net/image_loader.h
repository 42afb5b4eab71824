#pragma once

#include <list>
#include <string>

#include "engine/render/texture.h"
#include "engine/world/system.h"
#include "platform/core/task.h"
#include "platform/net/http.h"

namespace platform {

/// Loads pictures from http and https addresses.
class ImageLoader : public engine::System {
public:
    /// Gives the current world its loader.
    static void Initialize();
    /// Ends in a later frame. It fails when there is no answer, an error status or no picture.
    static Task<engine::SpritePtr> Load(const std::string& url);

private:
    struct Download {
        explicit Download(const HttpRequest& request) : call(request) {}

        HttpCall call;
        Task<engine::SpritePtr> task;
    };

    void Run(engine::Phase phase) override;
    static void Finish(const Download& download);

    std::list<Download> _downloads;
};

}  // namespace platform
