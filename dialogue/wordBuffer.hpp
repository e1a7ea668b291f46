// The dialogue's word buffers, which readWord fills with the unit and the closing word, and
// which the chart's lines take the unit from.
#pragma once

#include <cstddef>

namespace vorla {

// Up to 19 characters and a terminator.
inline constexpr std::size_t wordBufferSize = 20;

}  // namespace vorla
