// 10^count in extended arithmetic by binary powering. The formatter and the parser both build
// their powers here, step by step in the same order, so that the same count gives the same bits.
#pragma once

#include <cstdint>

#include "textconv/extended.hpp"

namespace vorla {

// Overflows to infinity from 10^4933 on.
inline Extended powerOfTen(std::uint32_t count) {
  Extended result = Extended::fromInteger(1);
  Extended base = Extended::fromInteger(10);
  while (count != 0) {
    if (count % 2 == 0) {
      base = base * base;
      count /= 2;
    } else {
      result = result * base;
      count -= 1;
    }
  }
  return result;
}

}  // namespace vorla
