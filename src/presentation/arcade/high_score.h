#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/render/color32.h"
#include "engine/world/component.h"

namespace engine {
class Template;
class VirtualCamera;
}  // namespace engine

namespace game {

class FeedbackPlayer;

/// One step of a high-score platform: two coloured boxes that show its multiplier.
class HighScoreBlock : public engine::Component {
public:
    // Authored.
    std::string scoreSuffix = "x";
    int score = 0;
    engine::Color32 color;
    /// Each has a renderer, and a label below it.
    engine::Ref<engine::SceneObject> leftBox, rightBox;
    engine::Ref<FeedbackPlayer> feedbacks;

    void Set(int newScore, engine::Color32 newColor);
    void SetScore(int newScore);
    void SetColor(engine::Color32 newColor);

private:
    void OnStart() override { SetColor(color); }
};

/// A run of score blocks along which something is sent as far as its score carries it.
class HighScorePlatform : public engine::Component {
public:
    // Authored.
    engine::Ref<engine::Template> blockTemplate;
    engine::Ref<engine::SceneObject> blockParent;
    engine::Ref<engine::VirtualCamera> virtualCam;
    int minScore = 1;
    int maxScore = 10;
    float speedFactor = 1;
    engine::Vector3 blockOffset = engine::kZero;
    bool generate = false;
    std::vector<engine::Ref<HighScoreBlock>> blocks;
    std::vector<engine::Color32> colors = HueRamp();

    /// Takes over the view and follows the target.
    void StartAction(engine::Ref<engine::Transform> target, int score);
    /// The block that a score reaches, if there is one, and the seconds to get there.
    std::pair<engine::Ref<HighScoreBlock>, float> CalculateDestinationExact(const engine::Transform& from,
                                                                            int score) const;
    engine::Ref<HighScoreBlock> FindScoreBlock(int score) const;

private:
    static std::vector<engine::Color32> HueRamp();

    void OnStart() override { generate = false; }
};

}  // namespace game
