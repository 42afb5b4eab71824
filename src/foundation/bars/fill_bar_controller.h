#pragma once

#include <functional>
#include <memory>

#include "engine/world/component.h"

namespace engine {
class Image;
class Tween;
struct Sprite;
}  // namespace engine

namespace game {

/// A bar that fills at once or by tween. Where a min and a max are given, the fill is min / max.
class FillBarController : public engine::Component {
public:
    // Authored.
    engine::Ref<engine::Image> fillImage;
    engine::Ref<engine::Image> background;
    /// The margin that SetFillAmount(ratio) keeps at both ends.
    float minMax = 0;
    /// The last ratio that was set, added to or cleared from. Plain tweens leave it alone.
    float currentAmount = 0;

    void Init() {}

    float FillAmount() const;
    void SetFillAmount(float ratio);
    virtual void SetFillAmount(float min, float max);

    void SetFillAmountWithTween(float ratio, float duration);
    /// At an even pace. Either callback may be empty.
    void SetFillAmountWithTween(float ratio, float duration, std::function<void()> onComplete,
                                std::function<void()> onUpdate);
    virtual void SetFillAmountWithTween(float min, float max, float duration);
    virtual void AddFillAmountWithTween(float ratio, float duration);
    virtual void ClearFillAmountWithTween(float ratio, float duration);
    void KillProcess();

    void SetBackground(std::shared_ptr<engine::Sprite> picture);

private:
    engine::Tween TweenTo(float ratio, float duration);
};

}  // namespace game
