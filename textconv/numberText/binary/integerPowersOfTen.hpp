// 10^n for n from 0 to 19, every power of ten that 64 bits hold.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace vorla {

inline constexpr std::array<std::uint64_t, 20> integerPowersOfTen = [] {
  std::array<std::uint64_t, 20> powers{1};
  for (std::size_t n = 1; n < powers.size(); ++n) powers[n] = powers[n - 1] * 10;
  return powers;
}();

}  // namespace vorla
