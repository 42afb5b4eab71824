/*
 * Fills a span of game time with random acts, one after another, each picked by a roll from 0 to
 * 100. All draws come from one generator, so their order is part of what a seed means: an extra
 * draw shifts those after it.
 */
#include "monkey.h"

#include "engine/core/screen.h"
#include "engine/ui/button.h"

namespace playtest {

void Monkey::Play(double seconds) {
    for (const double end = _driver.Now() + seconds; _driver.Now() < end;) Act();
    // An act may have left the thumb down on the stick.
    _hands.LetGo();
    _driver.Step();
}

void Monkey::Act() {
    const float roll = Between(0, 100);
    if (roll < 30) {
        PressAnyButton(Hands::kTap);
    } else if (roll < 40) {
        PressAnyButton(Between(0.2f, 2.5f));
    } else if (roll < 55) {
        const engine::Vector2 point = AnyPoint();
        _hands.Drag(point, point, Hands::kTap);
    } else if (roll < 65) {
        // Drawn in separate statements, because C++ does not fix the order in which arguments are
        // evaluated.
        const engine::Vector2 from = AnyPoint();
        const engine::Vector2 to = AnyPoint();
        _hands.Drag(from, to, Between(0.1f, 0.8f));
    } else if (roll < 85) {
        const engine::Vector2 axes = AnyAxes();
        _hands.Stick(axes, Between(0.1f, 2));
    } else if (roll < 92) {
        // The thumb stays down through whatever comes next.
        _hands.Steer(AnyAxes());
        _driver.Step();
    } else {
        _driver.Wait(Between(0.05f, 1));
    }
}

void Monkey::PressAnyButton(double seconds) {
    const auto buttons = engine::ui::TappableButtons();
    // Steps when nothing was pressed, so that the clock Play waits on moves. The test for empty
    // comes first, as the modulo would otherwise divide by zero.
    if (buttons.empty() || !_hands.Press(buttons[_random() % buttons.size()]->GetObject(), seconds)) _driver.Step();
}

float Monkey::Between(float min, float max) { return std::uniform_real_distribution(min, max)(_random); }

engine::Vector2 Monkey::AnyPoint() {
    return {Between(0, static_cast<float>(engine::Screen::Width())),
            Between(0, static_cast<float>(engine::Screen::Height()))};
}

engine::Vector2 Monkey::AnyAxes() { return {Between(-1, 1), Between(-1, 1)}; }

}  // namespace playtest
