/*
 * A block shows its score and colour on two boxes, and a platform turns a score into a block to
 * reach and the time to get there. CalculateDestinationExact rounds the score to a multiple of
 * minScore, looks up the block with exactly that score and derives the time from the distance.
 * StartAction raises the platform's camera above the tagged one, and HueRamp supplies the default
 * colours.
 */
#include "presentation/arcade/high_score.h"

#include <algorithm>

#include "engine/camera/virtual_camera.h"
#include "engine/engine.h"
#include "engine/render/renderer.h"
#include "engine/ui/label.h"
#include "presentation/camera/camera_changer.h"
#include "presentation/effects/fader.h"

namespace game {

void HighScoreBlock::Set(int newScore, engine::Color32 newColor) {
    SetScore(newScore);
    SetColor(newColor);
}

// At the start only the colour is applied, so the label keeps its authored text until this runs.
void HighScoreBlock::SetScore(int newScore) {
    score = newScore;
    for (const engine::Ref<engine::SceneObject>& box : {leftBox, rightBox}) {
        box->GetComponentInChildren<engine::Label>()->SetText(fmt::format("{}{}", score, scoreSuffix));
    }
}

void HighScoreBlock::SetColor(engine::Color32 newColor) {
    color = newColor;
    for (const engine::Ref<engine::SceneObject>& box : {leftBox, rightBox}) {
        box->GetComponentInChildren<engine::Renderer>()->OwnMaterial()->color = engine::ToColor(color);
    }
}

void HighScorePlatform::StartAction(engine::Ref<engine::Transform> target, int) {
    constexpr int kUsualPriority = 10;
    CameraChanger::ChangeTarget(*virtualCam, target);
    const engine::Ref<engine::SceneObject> tagged = engine::SceneObject::FindWithTag(Fader::kCameraTag);
    const engine::Ref<engine::VirtualCamera> follower =
        tagged ? tagged->GetComponent<engine::VirtualCamera>() : nullptr;
    // A tagged camera at 10 gives 11, and so does finding none.
    virtualCam->SetPriority((follower ? follower->Priority() : kUsualPriority) + 1);
}

std::pair<engine::Ref<HighScoreBlock>, float> HighScorePlatform::CalculateDestinationExact(
    const engine::Transform& from, int score) const {
    const float step = static_cast<float>(minScore);
    // With scores from 5 to 50, a score of 17 gives 3.4, rounds to 3 and so reaches 15; a score of
    // 1 is raised to 5.
    const int reached =
        engine::Clamp(engine::RoundToInt(static_cast<float>(score) / step) * minScore, minScore, maxScore);
    const engine::Ref<HighScoreBlock> block = FindScoreBlock(reached);
    // Without a block, the score reached stands in for the distance. With a factor of 1 and a step
    // of 5, a distance of 8 takes 1.6 seconds, and the limit is 10.
    const float distance =
        block ? engine::Distance(from.Position(), block->GetTransform().Position()) : static_cast<float>(reached);
    return {block, engine::Clamp(speedFactor * distance / step, 0.0f, 2 * step)};
}

engine::Ref<HighScoreBlock> HighScorePlatform::FindScoreBlock(int score) const {
    const auto found = std::ranges::find_if(blocks, [score](const auto& block) { return block->score == score; });
    return found == blocks.end() ? nullptr : *found;
}

std::vector<engine::Color32> HighScorePlatform::HueRamp() {
    constexpr engine::Vector3 kStops[] = {{232, 55, 0}, {229, 229, 0},   {0, 206, 0},  {0, 41, 219},
                                          {42, 0, 216}, {255, 148, 255}, {236, 71, 43}};
    constexpr int kStepsToNext[] = {7, 7, 7, 6, 7, 7};
    const auto toColor = [](engine::Vector3 rgb) {
        const auto byte = [](float value) { return static_cast<uint8_t>(engine::RoundToInt(value)); };
        return engine::Color32{byte(rgb.x), byte(rgb.y), byte(rgb.z), 1};
    };

    std::vector<engine::Color32> ramp{toColor(kStops[0])};
    for (size_t leg = 0; leg < std::size(kStepsToNext); ++leg) {
        // Starts at 1 because this leg's first stop is already in the ramp. The first step gives
        // (232, 80, 0), and the whole ramp has 1 + 41 = 42 colours.
        for (int step = 1; step <= kStepsToNext[leg]; ++step) {
            const float share = static_cast<float>(step) / static_cast<float>(kStepsToNext[leg]);
            ramp.push_back(toColor(engine::Lerp(kStops[leg], kStops[leg + 1], share)));
        }
    }
    return ramp;
}

}  // namespace game
