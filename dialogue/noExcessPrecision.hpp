// The chart computes in doubles, and writes the same bytes everywhere only if each of its
// operations (the product with the rate, adding one) is rounded once, to binary64, and the stop
// where adding one no longer moves the value is tested on the stored double. A compiler that
// evaluates double expressions in a wider format (FLT_EVAL_METHOD other than 0, as the x87 unit
// of 32-bit x86 does) rounds the products twice, which changes some of their digits, and
// compares the sum in its register, so that a chart through 2^53 never ends. The build chooses
// SSE2 arithmetic on 32-bit x86; any other such compiler is refused here.
#pragma once

#include <cfloat>

#if !defined(FLT_EVAL_METHOD) || FLT_EVAL_METHOD != 0
#error "vorla needs double arithmetic without excess precision (FLT_EVAL_METHOD 0)."
#error "On 32-bit x86, compile with -msse2 -mfpmath=sse, as vorla's CMakeLists.txt does."
#endif
