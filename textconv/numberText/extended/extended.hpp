// The x87 80-bit extended format, computed in integer arithmetic: include this header for the
// type and all its operations. Every operation rounds its exact result once to 64 significant
// bits, to nearest with ties to even. The headers it gathers, each building on those before
// and on the 128-bit integers of binary/wideInteger.hpp:
//   encoding.hpp      the layout of the format's 80 bits
//   type.hpp          the value type Extended and its operations' declarations
//   packing.hpp       values taken apart and put together, and the special values
//   rounding.hpp      rounding to nearest with ties to even
//   conversions.hpp   from and to doubles and integers
//   compare.hpp       the order of two values
//   add.hpp, multiply.hpp, divide.hpp   the operations
// Beside them, built on them: powerOfTen.hpp (powers of ten) and fixedPoint.hpp (the digit
// steps' product of ten and a fraction). The conversions take doubles apart by
// binary/binary64.hpp.
#pragma once

#include "textconv/numberText/extended/add.hpp"
#include "textconv/numberText/extended/compare.hpp"
#include "textconv/numberText/extended/conversions.hpp"
#include "textconv/numberText/extended/divide.hpp"
#include "textconv/numberText/extended/multiply.hpp"
#include "textconv/numberText/extended/type.hpp"
