#pragma once

/// Single bits of an int. An index outside 0..31 names no bit.
namespace game::Bitwise {

constexpr int Bit(int index) { return index >= 0 && index < 32 ? static_cast<int>(1u << index) : 0; }

constexpr int SetBitValue(int index, int data) { return data | Bit(index); }
constexpr int ResetBitValue(int index, int data) { return data & ~Bit(index); }
constexpr bool GetBitValue(int index, int data) { return (data & Bit(index)) != 0; }

}  // namespace game::Bitwise
