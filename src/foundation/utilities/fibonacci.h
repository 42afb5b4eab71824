#pragma once

/// How prices grow. Both stop at the largest int.
namespace game::Fibonacci {

/// The Fibonacci number with this index.
int Binet(int number);

/// number + number x multiplier.
int Simple(int number, int multiplier);

}  // namespace game::Fibonacci
