// The number format's text by the scaling algorithm alone (scalingDigits.hpp), its digits
// never taken from the double's exact value: what formatReal writes where the exact digits
// leave a value undecided, and what the tests hold the exact digits against.
#pragma once

namespace vorla {

// The text of value at first, which must have room for realTextRoom bytes; returns one past
// its last character. Infinities are "inf" and "-inf", a NaN is "nan".
char* formatRealByScaling(double value, char* first);

}  // namespace vorla
