"""The faults that runMutants.py puts into the code, one at a time: (name, file, the text as it
is, the text broken). Each text is found exactly once in its file. Each is a slip a developer
could make: a bound one off, a comparison that admits its edge, a tie that goes the other way,
a sticky bit or a guard forgotten. A comment marks each that survives because it changes
nothing the program does, and says why."""

WIDE = "textconv/extended/wideInteger.hpp"
ROUNDING = "textconv/extended/rounding.hpp"
PACKING = "textconv/extended/packing.hpp"
TYPE = "textconv/extended/type.hpp"
CONVERSIONS = "textconv/extended/conversions.hpp"
COMPARE = "textconv/extended/compare.hpp"
ADD = "textconv/extended/add.hpp"
MULTIPLY = "textconv/extended/multiply.hpp"
DIVIDE = "textconv/extended/divide.hpp"
POWER = "textconv/extended/powerOfTen.hpp"
DIGITS = "textconv/extended/digits.hpp"
FORMAT = "textconv/realFormat.cpp"
ESTIMATE = "textconv/format/decimalExponent.hpp"
NUMBER = "textconv/numberInput.cpp"
WORD = "textconv/wordInput.cpp"
INPUT_HEADER = "textconv/consoleInput.hpp"
INPUT = "textconv/consoleInput.cpp"
OUTPUT_HEADER = "textconv/consoleOutput.hpp"
OUTPUT = "textconv/consoleOutput.cpp"
DIALOGUE = "dialogue/chartDialogue.cpp"

MUTANTS = [
    # 128-bit integers.
    ("leading zeros of a low half forget the high half's 64", WIDE,
     "64 + std::countl_zero(a.low)", "std::countl_zero(a.low)"),
    ("sticky shift below 64 drops the sticky bit", WIDE,
     "| (lost != 0 ? 1u : 0u)};", "};"),
    ("sticky shift by 64 drops the sticky bit", WIDE,
     "{0, a.high | (a.low != 0 ? 1u : 0u)}", "{0, a.high}"),
    ("sticky shift beyond 64 forgets the low half", WIDE,
     "(a.high << (128 - count)) != 0 || a.low != 0", "(a.high << (128 - count)) != 0"),
    ("sticky shift by 128 or more drops everything", WIDE,
     "return {0, (a.high | a.low) != 0 ? 1u : 0u};", "return {0, 0};"),
    ("portable division corrects past a remainder of one digit", WIDE,
     "if (r >= base) break;", "if (r > base) break;"),
    # Survives, no fault: a first digit of 2^32 leaves a remainder below d0, so the second test
    # corrects it all the same.
    ("portable division accepts a quotient digit of 2^32", WIDE,
     "while (q >= base ||", "while (q > base ||"),
    ("reciprocal from a numerator without its low ones", WIDE,
     "divide({~d, ~std::uint64_t{0}}, d)", "divide({~d, 0}, d)"),
    # Survives, no fault: where the remainder equals the estimate's low half it is below 2^64 - d,
    # so the second correction undoes the first.
    ("reciprocal division corrects an estimate that was right", WIDE,
     "remainder > estimate.low", "remainder >= estimate.low"),
    ("reciprocal division keeps a remainder equal to the divisor", WIDE,
     "if (remainder >= d) {", "if (remainder > d) {"),

    # Rounding.
    ("ties round half up", ROUNDING,
     "(static_cast<std::uint64_t>(significand.low == half) & significand.high)",
     "static_cast<std::uint64_t>(significand.low == half)"),
    ("ties round half down", ROUNDING,
     "static_cast<std::uint64_t>(significand.low > half) |\n                           "
     "(static_cast<std::uint64_t>(significand.low == half) & significand.high);",
     "static_cast<std::uint64_t>(significand.low > half);"),
    ("shift right rounded gives 0 for a shift of 64", ROUNDING,
     "if (count > 64) return 0;", "if (count >= 64) return 0;"),
    ("shift right rounded breaks ties upward", ROUNDING,
     "UInt128{x >> count, x << (64 - count)}", "UInt128{x >> count, x << (64 - count) | 1}"),
    ("subnormal rounding drops the sticky low half", ROUNDING,
     "wide::shiftRightSticky(significand, 1 - biased)",
     "wide::shiftRightSticky({significand.high, 0}, 1 - biased)"),
    ("subnormal rounded up to the smallest normal keeps exponent 0", ROUNDING,
     "rounded.kept >= integerBit ? 1 : 0", "rounded.kept > integerBit ? 1 : 0"),
    ("biased exponent 0 rounded as a normal value", ROUNDING,
     "if (biased <= 0) [[unlikely]]", "if (biased < 0) [[unlikely]]"),
    ("biased exponent 0x7fff not yet an overflow", ROUNDING,
     "if (biased >= exponentField)", "if (biased > exponentField)"),

    # Taking values apart.
    ("unpacked subnormal exponent one low", PACKING,
     "(biased == 0 ? 1 : biased)", "biased"),
    ("infinities and NaNs taken as normal operands", PACKING,
     "fieldA < exponentField - 1", "fieldA <= exponentField - 1"),

    # The type's predicates.
    ("<= true for a NaN", TYPE,
     "return order == Order::less || order == Order::equal;", "return order != Order::greater;"),
    ("a NaN counts as infinite", TYPE,
     "biasedExponent() == extendedArithmetic::exponentField &&\n"
     "           significand_ == extendedArithmetic::integerBit;",
     "biasedExponent() == extendedArithmetic::exponentField;"),

    # Conversions.
    ("subnormal double widened one binade high", CONVERSIONS,
     "-1074 + 63 - shift + exponentBias", "-1074 + 64 - shift + exponentBias"),
    ("toDouble's common case admits exponent 1024", CONVERSIONS,
     "exponent <= 1023 && significand_ >= integerBit",
     "exponent <= 1024 && significand_ >= integerBit"),
    ("subnormal double rounded one place too high", CONVERSIONS,
     "11 - 1022 - x.exponent", "10 - 1022 - x.exponent"),
    ("truncation admits 2^63 and above", CONVERSIONS,
     "if (x.exponent >= 63) return indefinite;", "if (x.exponent > 63) return indefinite;"),

    # Comparison.
    ("equal magnitudes compare as greater", COMPARE,
     "(sameExponent & (x.significand_ > y.significand_))",
     "(sameExponent & (x.significand_ >= y.significand_))"),
    ("zeros of two signs unequal", COMPARE,
     "  if (a.isZero() && b.isZero()) return Order::equal;\n", ""),
    ("negative values ordered by magnitude", COMPARE,
     "return a.isNegative() ? magnitudeOrder(b, a) : magnitudeOrder(a, b);",
     "return magnitudeOrder(a, b);"),
    ("fast comparison admits a positive NaN on the right", COMPARE,
     "a.biasedExponent() != exponentField && b.biasedExponent() != exponentField",
     "a.biasedExponent() != exponentField"),

    # Addition.
    ("alignment drops the sticky bit of a far smaller operand", ADD,
     "const UInt128 smaller = wide::shiftRightSticky({y.significand, 0}, "
     "x.exponent - y.exponent + 1);",
     "const int distance = x.exponent - y.exponent + 1;\n"
     "  const UInt128 smaller =\n"
     "      distance >= 128 ? UInt128{}\n"
     "      : distance > 64 ? UInt128{0, y.significand >> (distance - 64)}\n"
     "                      : wide::shiftRightSticky({y.significand, 0}, distance);"),
    ("exact cancellation keeps the larger operand's sign", ADD,
     "if (difference == UInt128{}) return Extended();",
     "if (difference == UInt128{}) return signedZero(x.negative);"),
    ("-0 + +0 is -0", ADD,
     "signedZero(a.isNegative() && b.isNegative())",
     "signedZero(a.isNegative() || b.isNegative())"),
    ("infinity plus infinity of one sign is NaN", ADD,
     "b.isInfinite() && a.isNegative() != b.isNegative() ? indefinite() : a",
     "b.isInfinite() ? indefinite() : a"),

    # Multiplication.
    ("product takes the first operand's sign", MULTIPLY,
     "return roundToExtended(x.negative != y.negative, exponent, product);",
     "return roundToExtended(x.negative, exponent, product);"),
    ("product with zero is +0", MULTIPLY,
     "if (a.isZero() || b.isZero()) return signedZero(negative);",
     "if (a.isZero() || b.isZero()) return Extended();"),
    ("infinity times zero is infinity", MULTIPLY,
     "return a.isZero() || b.isZero() ? indefinite() : signedInfinity(negative);",
     "return signedInfinity(negative);"),

    # Division.
    # Survives, no fault: a quotient of 64-bit significands is never exactly half-way.
    ("remainder of exactly half classified below half", DIVIDE,
     "remainder >= toNext", "remainder > toNext"),
    ("remainder above half classified as exactly half", DIVIDE,
     "(some & static_cast<std::uint64_t>(remainder != toNext)) |\n                             ",
     ""),
    ("quotient takes the dividend's sign", DIVIDE,
     "return roundToExtended(x.negative != y.negative,", "return roundToExtended(x.negative,"),
    ("finite over infinity is +0", DIVIDE,
     "if (b.isInfinite()) return result = signedZero(negative), true;",
     "if (b.isInfinite()) return result = Extended(), true;"),
    ("zero over zero is infinity", DIVIDE,
     "return result = a.isZero() ? indefinite() : signedInfinity(negative), true;",
     "return result = signedInfinity(negative), true;"),
    ("reciprocal of a subnormal divisor not normalised", DIVIDE,
     "\n                                           << std::countl_zero(divisor.significandBits())",
     ""),

    # Powers of ten.
    ("power table read one past its end", POWER,
     "return count < tabulatedPowersOfTen ? powersOfTen[count]",
     "return count <= tabulatedPowersOfTen ? powersOfTen[count]"),
    # Survives, no fault: powering gives the table's bits; only slower.
    ("fewer tabulated powers of ten", POWER,
     "inline constexpr std::uint32_t tabulatedPowersOfTen = 400;",
     "inline constexpr std::uint32_t tabulatedPowersOfTen = 300;"),

    # Digits.
    ("ten times a fraction breaks ties upward", DIGITS,
     "product.low << shift});", "product.low << shift | 1});"),
    # Survives, no fault: ten times a 64-bit fraction never rounds up to a power of two.
    ("ten times a fraction carries to half the next power of two", DIGITS,
     "return {std::uint64_t{2} << lead, 0};", "return {std::uint64_t{1} << lead, 0};"),
    ("digits taken at once while a product can still lose a bit", DIGITS,
     "std::countr_zero(fraction) < 3", "std::countr_zero(fraction) < 2"),
    ("mantissa from a quarter to a half taken as a fraction", DIGITS,
     "mantissa.binaryExponent() < -1", "mantissa.binaryExponent() < -2"),

    # The number format.
    # Survives, no fault: the index is 6, or the exponent plus 6 for exponents -4 to 6.
    ("rounding index 20 left out", FORMAT, "k > 20) return;", "k >= 20) return;"),
    ("rounding term for values from 10^6 ten times too large", FORMAT,
     "5e-13,", "5e-12,"),
    ("fixed notation from 0.001", FORMAT,
     "decimal.exponent >= -4 &&", "decimal.exponent > -4 &&"),
    ("exponent notation from 10^6", FORMAT,
     "decimal.exponent <= precision;", "decimal.exponent < precision;"),
    # Survives, no fault: only 1 itself scales to exactly 1, and is written "1" either way.
    ("a mantissa of exactly 1 scaled up", FORMAT,
     "if (decimal.mantissa < one) {", "if (decimal.mantissa <= one) {"),
    ("a rounded mantissa of exactly 10 kept", FORMAT,
     "if (decimal.mantissa >= ten) {", "if (decimal.mantissa > ten) {"),
    ("no leading 0 below 1", FORMAT, "if (n <= 0) {", "if (n < 0) {"),
    ("point kept with no decimals after it", FORMAT,
     " - static_cast<int>(zeros == precision)", ""),
    ("zeros of the first pair counted past a non-zero second pair", FORMAT,
     "(second == 0 ? zerosFirst : 0)", "zerosFirst"),
    ("zeros of the first two pairs counted past a non-zero third pair", FORMAT,
     "(third == 0 ? zerosSecond : 0)", "zerosSecond"),
    ("pair 00 counted as one trailing zero", FORMAT,
     "zeros[pair] = pair == 0 ? 2 : 1;", "zeros[pair] = 1;"),
    ("hundreds digit from exponent 101", FORMAT,
     "static_cast<int>(magnitude >= 100)", "static_cast<int>(magnitude > 100)"),
    # Survives, no fault: a double's decimal exponent lies between -324 and 308.
    ("thousands digit from exponent 1001", FORMAT,
     "if (magnitude >= 1000)", "if (magnitude > 1000)"),
    ("negative zero written with a sign", FORMAT,
     "return out + static_cast<int>(value < 0);",
     "return out + static_cast<int>(std::signbit(value));"),
    ("whole-number shortcut admits 2^24 and above", FORMAT,
     "(exponent < 24) &", "(exponent <= 24) &"),
    ("whole-number shortcut ignores the halves bit", FORMAT,
     "(bits << (11 + (exponent & 31))) == 0", "(bits << (12 + (exponent & 31))) == 0"),
    ("whole number 10 counted as one digit", FORMAT,
     "count += static_cast<int>(whole >= power);", "count += static_cast<int>(whole > power);"),

    # The decimal exponent's estimate.
    ("estimate's divisor one low", ESTIMATE,
     "binaryExponent * 2466 / 8192", "binaryExponent * 2466 / 8191"),
    ("estimate's factor one low", ESTIMATE,
     "binaryExponent * 2466 / 8192", "binaryExponent * 2465 / 8192"),

    # The number reader.
    ("exponent saturates at the format's largest decimal exponent", NUMBER,
     "constexpr std::int32_t exponentLimit = 49320;",
     "constexpr std::int32_t exponentLimit = 4932;"),
    ("exponent takes one more digit at its limit", NUMBER,
     "if (magnitude < exponentLimit)", "if (magnitude <= exponentLimit)"),
    ("fraction digits capped at the exponent's limit", NUMBER,
     "constexpr std::int64_t fractionDigitLimit = 1'000'000'000;",
     "constexpr std::int64_t fractionDigitLimit = 49'320;"),
    ("exact digits limit a digit too high", NUMBER,
     "(std::numeric_limits<std::uint64_t>::max() - 9) / 10",
     "std::numeric_limits<std::uint64_t>::max() / 10"),
    # Survives, no fault: the extended steps are exact below 2^64 too.
    ("exact digits left a step early", NUMBER,
     "if (exact > exactLimit) {", "if (exact >= exactLimit) {"),
    ("exponent letter without digits accepted", NUMBER,
     "  if (!isDigit(input.peek())) return false;\n", ""),
    ("zero digits scaled like any others", NUMBER,
     "if (!value.isZero()) {", "if (true) {"),
    ("overflowed digits over an overflowed power divided", NUMBER,
     "      if (value.isInfinite() && power.value().isInfinite()) return false;\n", ""),
    ("any overflowed power makes no number", NUMBER,
     "if (value.isInfinite() && power.value().isInfinite()) return false;",
     "if (value.isInfinite() || power.value().isInfinite()) return false;"),
    ("the largest double itself made infinite", NUMBER,
     "if (value.magnitude() > largestDouble) {", "if (value.magnitude() >= largestDouble) {"),
    ("only infinite values made infinite", NUMBER,
     "if (value.magnitude() > largestDouble) {", "if (value.isInfinite()) {"),
    ("too large a negative number made +inf", NUMBER,
     "target = negative ? -std::numeric_limits<double>::infinity()\n"
     "                      : std::numeric_limits<double>::infinity();",
     "target = std::numeric_limits<double>::infinity();"),
    ("a failed number at the end not marked at its end", NUMBER,
     "  if (input.peek() == ConsoleInput::end) input.setAtEnd();\n", ""),

    # The word reader.
    ("lead byte 0xDF starts no sequence", WORD,
     "byte >= 0xC0 && byte <= 0xDF", "byte >= 0xC0 && byte < 0xDF"),
    ("lead byte 0xE0 starts no sequence", WORD,
     "byte >= 0xE0 && byte <= 0xEF", "byte > 0xE0 && byte <= 0xEF"),
    ("lead byte 0xF7 starts no sequence", WORD,
     "byte >= 0xF0 && byte <= 0xF7", "byte >= 0xF0 && byte < 0xF7"),
    ("a four-byte sequence's start not looked for three bytes back", WORD,
     "back <= 3 &&", "back < 3 &&"),
    ("a complete sequence at the cut dropped", WORD,
     "sequenceLength(byte) > back ?", "sequenceLength(byte) >= back ?"),
    ("a cut before a non-continuation byte still looks back", WORD,
     "  if (!isContinuationByte(firstDropped)) return kept.size();\n", ""),
    ("lead bytes taken for continuation bytes", WORD,
     "(byte & 0xC0) == 0x80", "(byte & 0x80) == 0x80"),
    ("word fills the terminator's place", WORD, "length < room", "length <= room"),
    ("a cut word keeps taking bytes", WORD, "!cut && length < room", "length < room"),
    ("a word at the end not marked at its end", WORD,
     "    if (c == ConsoleInput::end) input.setAtEnd();\n", ""),

    # The console's input.
    ("tab not a blank", INPUT_HEADER, "(c >= '\\t' && c <= '\\r')", "(c > '\\t' && c <= '\\r')"),
    ("carriage return not a blank", INPUT_HEADER,
     "(c >= '\\t' && c <= '\\r')", "(c >= '\\t' && c < '\\r')"),
    ("9 not a digit", INPUT_HEADER, "c <= '9'", "c < '9'"),
    ("bytes above 0x7f read as negative", INPUT_HEADER,
     "return static_cast<unsigned char>(*next_);", "return *next_;"),
    ("input buffer of 64 bytes", INPUT_HEADER,
     "capacity = 64 * 1024;", "capacity = 64;"),
    ("the end of input asked for again", INPUT, "  if (sourceEnded_) return false;\n", ""),
    ("a read after the end of input goes on", INPUT,
     "if (failed_ || atEnd_) return false;", "if (failed_) return false;"),
    ("a read after a failed read goes on", INPUT,
     "if (failed_ || atEnd_) return false;", "if (atEnd_) return false;"),
    ("no flush before a read", INPUT,
     "  if (!output_.flush()) {\n    failed_ = true;\n    return false;\n  }\n", ""),
    ("a read goes on after the output failed", INPUT,
     "  if (!output_.flush()) {\n    failed_ = true;\n    return false;\n  }\n",
     "  output_.flush();\n"),
    ("the end of input not a failed read", INPUT,
     "    failed_ = true;\n    atEnd_ = true;", "    atEnd_ = true;"),

    # The console's output.
    ("terminal output gathered", OUTPUT_HEADER,
     "if (!showAtOnce_ && error_ == 0 &&", "if (error_ == 0 &&"),
    ("output buffer of 64 bytes", OUTPUT_HEADER,
     "capacity = 64 * 1024;", "capacity = 64;"),
    ("terminal not shown each write", OUTPUT, "  if (showAtOnce_) flush();\n", ""),
    # Survives, no fault: after a failure nothing is gathered, and the writes return first.
    ("writes go on after a failed write", OUTPUT,
     "if (error_ == 0 && size != 0) error_", "if (size != 0) error_"),
    ("flush says all went well after a failed write", OUTPUT,
     "  return error_ == 0;\n}", "  return true;\n}"),

    # The dialogue.
    ("no stop where one more no longer moves the value", DIALOGUE,
     "        if (next == inputLow) break;\n", ""),
    # Only the time it takes shows this: the system test's patience catches it.
    ("the chart goes on after the output failed", DIALOGUE,
     "while (inputLow <= inputHigh && out.good()) {", "while (inputLow <= inputHigh) {"),
    ("the chart leaves out the high end", DIALOGUE,
     "while (inputLow <= inputHigh &&", "while (inputLow < inputHigh &&"),
    ("equal ends get the complaint", DIALOGUE,
     "if (inputLow > inputHigh) {", "if (inputLow >= inputHigh) {"),
    ("a range with one typed end is used", DIALOGUE,
     "if (lowTyped && highTyped) {", "if (lowTyped || highTyped) {"),
    ("a range without a typed low end is used", DIALOGUE,
     "if (lowTyped && highTyped) {", "if (highTyped) {"),
    ("unit word of twenty bytes", DIALOGUE,
     "constexpr std::size_t wordBufferSize = 20;", "constexpr std::size_t wordBufferSize = 21;"),
]
