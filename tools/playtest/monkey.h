#pragma once

#include <random>

#include "hands.h"

namespace playtest {

/// Taps, holds, drags and steers at random. It has its own luck, and leaves the game's alone.
class Monkey {
public:
    Monkey(Driver& driver, Hands& hands, uint64_t seed) : _driver(driver), _hands(hands), _random(seed) {}

    void Play(double seconds);

private:
    void Act();
    void PressAnyButton(double seconds);
    float Between(float min, float max);
    engine::Vector2 AnyPoint();
    engine::Vector2 AnyAxes();

    Driver& _driver;
    Hands& _hands;
    std::mt19937_64 _random;
};

}  // namespace playtest
