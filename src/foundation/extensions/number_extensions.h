#pragma once

#include "engine/math/math.h"

namespace game::NumberExtensions {

/// Maps a number from one range to another. An empty or reversed source range leaves it unmapped.
float Remap(float number, float xMin, float xMax, float yMin, float yMax, bool shouldClamp = false);
double Remap(double number, double xMin, double xMax, double yMin, double yMax, bool shouldClamp = false);
int Remap(int number, int xMin, int xMax, int yMin, int yMax, bool shouldClamp = false);
/// The same map with no guard.
float Map2(float x, float inMin, float inMax, float outMin, float outMax);

/// The nearest multiple of x; halves go to the even one.
double RoundToNearest(double n, double x);
bool IsBetween(float value, float min, float max);
bool IsApproximatelyEqual(float num, float target);

/// From range.x to range.y, both included.
float GetRandom(engine::Vector2 range);
bool GetRandomBool();

bool ToBool(int i);
bool ToBool(float i);
int ToInteger(bool state);

}  // namespace game::NumberExtensions
