#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace content {

/// One of the game's sounds. Its id is its clip's name.
struct Sound {
    std::shared_ptr<engine::AudioClip> clip;
    float volume = 1.0f;  ///< The level at which it sits well among the others.
    bool loops = false;   ///< It is made to be repeated without a seam: music, machines, the ticking clock.
};

/// Every effect and music loop, once each. Listing them costs nothing: a clip is rendered when it is first heard.
const std::vector<Sound>& AllSounds();

/// The clip with this id, the same object on every call. Throws when there is none.
std::shared_ptr<engine::AudioClip> SoundClip(std::string_view id);

}  // namespace content
