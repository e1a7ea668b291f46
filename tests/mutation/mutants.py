"""The faults that runMutants.py puts into the code, one at a time: (name, file, the text as it
is, the text broken). Each text is found exactly once in its file. Each is a slip a developer
could make: a bound one off, a comparison that admits its edge, a tie that goes the other way,
a sticky bit or a guard forgotten. A comment marks each that survives because it changes
nothing the program does, and says why."""

WIDE = "textconv/numberText/binary/wideInteger.hpp"
ROUNDING = "textconv/numberText/extended/rounding.hpp"
PACKING = "textconv/numberText/extended/packing.hpp"
TYPE = "textconv/numberText/extended/type.hpp"
CONVERSIONS = "textconv/numberText/extended/conversions.hpp"
COMPARE = "textconv/numberText/extended/compare.hpp"
ADD = "textconv/numberText/extended/add.hpp"
MULTIPLY = "textconv/numberText/extended/multiply.hpp"
DIVIDE = "textconv/numberText/extended/divide.hpp"
POWER = "textconv/numberText/extended/powerOfTen.hpp"
FIXED_POINT = "textconv/numberText/extended/fixedPoint.hpp"
DIGITS = "textconv/numberText/scaling/mantissaDigits.hpp"
NOTATION = "textconv/numberText/rules/notation.hpp"
SCALING = "textconv/numberText/scaling/scalingDigits.cpp"
TEXT = "textconv/numberText/text/digitsText.hpp"
STEPPED = "textconv/numberText/text/steppedMantissa.hpp"
SIGN = "textconv/numberText/text/signText.hpp"
FORMAT = "textconv/numberText/formatReal.cpp"
HALVES = "textconv/numberText/rules/roundingHalves.hpp"
EXACT = "textconv/numberText/exact/exactDigits.hpp"
RUN = "textconv/numberText/exact/exactDigitsRun.hpp"
RUNNING = "textconv/numberText/runningText.hpp"
RUNNING_SOURCE = "textconv/numberText/runningText.cpp"
PROOF = "textconv/numberText/exact/exactDigitsProof.hpp"
SETTLED = "textconv/numberText/exact/settledDecimalExponent.hpp"
TRUNCATED = "textconv/numberText/exact/truncatedPowersOfTen.hpp"
DIGIT_WORDS = "textconv/numberText/text/digitWords.hpp"
COUNTING = "textconv/numberText/countingText.cpp"
COUNTING_HEADER = "textconv/numberText/countingText.hpp"
ESTIMATE = "textconv/numberText/rules/decimalExponent.hpp"
NUMBER = "textconv/console/numberScanner.cpp"
DECIMAL = "textconv/numberText/decimalToDouble.cpp"
DECIMAL_HEADER = "textconv/numberText/decimalToDouble.hpp"
WORD = "textconv/console/wordScanner.cpp"
UTF8 = "textconv/console/utf8Sequence.hpp"
CHARACTERS = "textconv/console/answerCharacters.hpp"
INPUT_HEADER = "textconv/console/lookAheadInput.hpp"
INPUT = "textconv/console/lookAheadInput.cpp"
OUTPUT_HEADER = "textconv/console/consoleOutput.hpp"
OUTPUT = "textconv/console/consoleOutput.cpp"
DIALOGUE = "dialogue/chartDialogue.cpp"
CHART = "dialogue/chartLines.cpp"
WORD_BUFFER = "dialogue/wordBuffer.hpp"
MAIN = "dialogue/main.cpp"
COMMAND_LINE = "commandLine/commandLine.cpp"
POSIX_STREAMS = "textconv/console/posix/standardStreams.cpp"
CLOSING = "dialogue/closingLine.hpp"
QUOTED = "textconv/console/quotedBytes.hpp"
STATUS = "dialogue/exitStatus.hpp"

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
     "if (biased >= extendedExponentField)", "if (biased > extendedExponentField)"),

    # Taking values apart.
    ("unpacked subnormal exponent one low", PACKING,
     "(biased == 0 ? 1 : biased)", "biased"),
    ("infinities and NaNs taken as normal operands", PACKING,
     "fieldA < extendedExponentField - 1", "fieldA <= extendedExponentField - 1"),

    # The type's predicates.
    ("<= true for a NaN", TYPE,
     "return order == Order::less || order == Order::equal;", "return order != Order::greater;"),
    ("a NaN counts as infinite", TYPE,
     "biasedExponent() == detail::extendedExponentField && significand_ == detail::integerBit;",
     "biasedExponent() == detail::extendedExponentField;"),

    # Conversions.
    # Does not build: the thresholds of the settled exponents, searched while compiling from
    # these doubles, never settle.
    ("subnormal double widened one binade high", CONVERSIONS,
     "binary64::lowestExponent + 63 - shift", "binary64::lowestExponent + 64 - shift"),
    ("toDouble's common case admits exponent 1024", CONVERSIONS,
     "exponent <= binary64::highestExponent &&\n      significand_",
     "exponent <= binary64::highestExponent + 1 &&\n      significand_"),
    # Does not build: as above.
    ("subnormal double rounded one place too high", CONVERSIONS,
     "narrowing + binary64::lowestNormalExponent - x.exponent",
     "narrowing - 1 + binary64::lowestNormalExponent - x.exponent"),
    # Dropped: "truncation admits 2^63 and above": only the tests truncate, and their truncation
    # is now theirs (tests/support/extendedTruncation.hpp), not the program's.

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
     "a.biasedExponent() != extendedExponentField && b.biasedExponent() != extendedExponentField",
     "a.biasedExponent() != extendedExponentField"),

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
    # Does not build: the format's tables read powers up to 10^323 from it at compile time.
    ("fewer tabulated powers of ten", POWER,
     "inline constexpr std::uint32_t tabulatedPowersOfTen = 400;",
     "inline constexpr std::uint32_t tabulatedPowersOfTen = 300;"),

    # Digits.
    ("ten times a fraction breaks ties upward", FIXED_POINT,
     "product.low << shift});", "product.low << shift | 1});"),
    # Survives, no fault: ten times a 64-bit fraction never rounds up to a power of two.
    ("ten times a fraction carries to half the next power of two", FIXED_POINT,
     "return {std::uint64_t{2} << lead, 0};", "return {std::uint64_t{1} << lead, 0};"),
    ("digits taken at once while a product can still lose a bit", DIGITS,
     "std::countr_zero(fraction) < 3", "std::countr_zero(fraction) < 2"),
    ("mantissa from a quarter to a half taken as a fraction", DIGITS,
     "mantissa.binaryExponent() < -1", "mantissa.binaryExponent() < -2"),

    # The number format: its notation, shared by the scaling algorithm and the exact digits.
    # Does not build: the exact digits' bounds are checked at the notation's least rounding index.
    ("fixed notation from 0.001", NOTATION,
     "exponent >= lowestFixedExponent &&", "exponent > lowestFixedExponent &&"),
    # Does not build: the notation's own checks of its rounding indices.
    ("exponent notation from 10^6", NOTATION,
     "exponent <= highestFixedExponent;", "exponent < highestFixedExponent;"),
    # Does not build: the rounding table and the exact digits' halves are checked against it.
    ("fixed notation rounded a place early", NOTATION,
     "? exponent + precision : precision;", "? exponent + precision - 1 : precision;"),

    # The scaling algorithm.
    # Survives, no fault: the index is 6, or the exponent plus 6 for exponents -4 to 6.
    ("rounding index 20 left out", SCALING,
     "k > lastRoundingIndex) return;", "k >= lastRoundingIndex) return;"),
    # Survives, no fault: only 1 itself scales to exactly 1, and is written "1" either way.
    ("a mantissa of exactly 1 scaled up", SCALING,
     "if (decimal.mantissa < one) {", "if (decimal.mantissa <= one) {"),
    ("a rounded mantissa of exactly 10 kept", SCALING,
     "if (decimal.mantissa >= ten) {", "if (decimal.mantissa > ten) {"),
    ("no leading 0 below 1", TEXT, "if (n <= 0) {", "if (n < 0) {"),
    ("point kept with no decimals after it", TEXT,
     "1 + precision - zeros - static_cast<int>(zeros == precision)", "1 + precision - zeros"),
    ("point kept after a mantissa with no decimals", TEXT,
     "2 + precision - zeros - static_cast<int>(zeros == precision)", "2 + precision - zeros"),
    ("zeros of the decimals counted into the last non-zero digit", TEXT,
     "std::countl_zero(digits | 0x100) / 8", "(std::countl_zero(digits | 0x100) + 7) / 8"),
    ("decimals' count of zeros stopped at five", TEXT, "digits | 0x100", "digits | 0x10000"),
    # Survives, no fault: only decimals of 0 reach the mark, and with seven zeros counted, as
    # with six and the point dropped, nothing is written after the integer part.
    ("decimals' count of zeros stopped at seven", TEXT, "digits | 0x100", "digits | 0x1"),
    ("a mantissa ending in one 0 counted as without trailing zeros", TEXT,
     "mantissaLength(digits, digits % 10 == 0)", "mantissaLength(digits, digits % 100 == 0)"),
    ("a stepped mantissa ending in 0 counted as without trailing zeros", STEPPED,
     "(lanes_ & 0xff) == (bias & 0xff)", "(lanes_ & 0xff) != (bias & 0xff)"),
    ("a mantissa stepped by two digits' worth", STEPPED, "step < 10 ?", "step < 20 ?"),
    ("a stepped mantissa's carried digits left without their bias", STEPPED,
     "return sum + ((~sum & 0x8080'8080'8080'8080) >> 7) * 0xf6;", "return sum;"),
    ("mantissa's first digit from the leading 0", TEXT,
     "(characters >> 8 & 0xff)", "(characters & 0xff)"),
    ("hundreds digit from exponent 101", TEXT,
     "if (magnitude >= 100) part", "if (magnitude > 100) part"),
    ("exponent part's length one short", TEXT,
     "part | std::uint64_t(at) << 56", "part | std::uint64_t(at - 1) << 56"),
    # Dropped: "thousands digit from exponent 1001": the exponent parts are now a table of the
    # exponents that doubles have, with no thousands digit; these are its ends.
    ("exponent table one short of 308", TEXT,
     "highestExponent = 308;", "highestExponent = 307;"),
    ("exponent table one short of -324", TEXT,
     "lowestExponent = -324;", "lowestExponent = -323;"),
    ("decided digits written without the sign", FORMAT,
     "writeDigitsText(digits, writeSign(value, first));", "writeDigitsText(digits, first);"),
    ("undecided digits written as they are", FORMAT,
     "if (digits.decided) [[likely]]", "if (true) [[likely]]"),
    # Survives, no fault: a negative value's exact digits are undecided, so the scaling algorithm
    # writes it; only slower.
    ("exact digits of a negative value asked with its sign", FORMAT,
     "exactDigits(std::fabs(value));", "exactDigits(value);"),
    ("negative zero written with a sign", SIGN,
     "writeMinus(value < 0, first);", "writeMinus(__builtin_signbit(value), first);"),
    ("minus always dropped", SIGN,
     "first + static_cast<int>(kept);", "first;"),
    # The whole-number shortcut is gone: its slips (2^24 admitted, the halves bit shifted out, 10
    # counted as one digit) are made below, in the exact digits and the counting text.

    # The rounding halves, of both the scaling algorithm and the exact digits.
    ("rounding term for values from 10^6 ten times too large", HALVES, "5e-13,", "5e-12,"),

    # The exact digits.
    ("significand without its first fraction bit", EXACT,
     "bits << widening | std::uint64_t{1} << 63", "bits << (widening + 1) | std::uint64_t{1} << 63"),
    # The margins and the bounds they rest on: a margin below what the proof needs does not
    # build (the proof's static_asserts); one that it allows but the errors seen do not is caught
    # by the exact digits test's table of the values farthest rounded across a boundary.
    ("exact-power margin a digit short", PROOF,
     "marginWithExactPowers = 192;", "marginWithExactPowers = 19;"),
    ("rounded-power margin a digit short", PROOF,
     "marginWithRoundedPowers = 8192;", "marginWithRoundedPowers = 819;"),
    # Does not build: the proof checks the bound against the mantissas of every binade.
    ("mantissas taken below 20.1", PROOF,
     "largestMantissa = 20'160;", "largestMantissa = 20'100;"),
    # Survives: a smaller error term in the proof's own derivation leaves its inequalities true
    # with less to spare; the compiler checks those inequalities, not how each term was derived,
    # and the errors seen stay far inside either margin. No value shows it.
    ("the rounding add's error halved", PROOF,
     "roundingAddError = 16 * perMille;", "roundingAddError = 8 * perMille;"),
    # Survives: as above, a term of the derivation (one rounding of 324 under the mantissa).
    ("one rounding fewer under the mantissa", PROOF,
     "roundingsWithRoundedPowers = largestScalingPower + 1;",
     "roundingsWithRoundedPowers = largestScalingPower;"),
    # Survives, no fault: a wider margin leaves more values to the scaling algorithm; only slower.
    ("rounded-power margin for exact powers too", EXACT,
     "(exactPower ? marginWithExactPowers : marginWithRoundedPowers)",
     "(exactPower ? marginWithRoundedPowers : marginWithRoundedPowers)"),
    # Does not build: the proof checks that the margin covers the truncations.
    ("margin without the truncations' three units", PROOF,
     "marginUnscaled = truncations + 1;", "marginUnscaled = 0;"),
    # Does not build: the largest exact power is checked to be 27.
    ("exact powers counted to 10^28", PROOF,
     "for (std::uint64_t five = 1;", "++n;\n  for (std::uint64_t five = 1;"),
    # Survives: 10^28 is rounded once, which puts the bound a few units above 192 x 10^k for that
    # one exponent, far above the errors seen (17.7). A real gap in the proof, shown by no value.
    ("exact powers taken to 10^28", EXACT,
     "q >= -largestExactPower && q <= largestExactPower;",
     "q >= -largestExactPower - 1 && q <= largestExactPower + 1;"),
    ("fixed notation scaled by 10^(6 - q)", EXACT,
     "truncatedPowerOfTen(fixed ? notation::precision : notation::precision - q)",
     "truncatedPowerOfTen(notation::precision - q)"),
    ("halves twice as large", EXACT,
     "const int shift = f + static_cast<int>(k) + 64;",
     "const int shift = f + static_cast<int>(k) + 65;"),
    ("table without the exponent below the lowest estimate", EXACT,
     "lowestSettledExponent = lowestEstimate - 1;",
     "lowestSettledExponent = lowestEstimate;"),
    ("product shifted one place short", EXACT,
     "scale.shift - binaryExponent, significand)", "scale.shift - binaryExponent - 1, significand)"),
    # The wide integers' test of the shift catches it; in the exact digits the bits dropped are
    # worth less than 2^(64 - shift) units, at most a third of the margin at every rounding
    # index, and the errors seen leave that much of it spare.
    ("product's low half dropped in the shift", WIDE,
     "((static_cast<Native>(a.high) << 64) | a.low) >> (count & 63)",
     "(static_cast<Native>(a.high) << 64) >> (count & 63)"),
    ("carry missed at exactly 10", EXACT,
     "integer >= scale.carryFrom", "integer > scale.carryFrom"),
    ("carry divided by 10 in fixed notation too", EXACT,
     "      carry && !scale.fixed\n", "      carry\n"),
    # Survives: after a carry the only such boundary is 10^(k+1) itself, and of 3.6 million doubles
    # around 9.9999995 x 10^q, q from -300 to 300, none that the algorithm rounds across lies
    # just above it (ties lie below it, where the rounding half puts them).
    ("just above a multiple of 10 decided after a carry", EXACT,
     "!((units == 0 && justAbove) || (units == 9 && justBelow))", "!(units == 9 && justBelow)"),
    ("just below a multiple of 10 decided after a carry", EXACT,
     "!((units == 0 && justAbove) || (units == 9 && justBelow))", "!(units == 0 && justAbove)"),
    ("just below a boundary decided", EXACT,
     "count_(0 - 2 * margin - 1)", "count_(0 - margin - 1)"),
    ("just above a boundary decided", EXACT,
     ": from_(margin + 1), count_(0 - 2 * margin - 1)", ": from_(0), count_(0 - margin)"),
    # Survives, no fault: a fraction exactly at the margin is far beyond the error it allows for.
    ("a fraction at the margin above decided", EXACT,
     ": from_(margin + 1), count_(0 - 2 * margin - 1)", ": from_(margin), count_(0 - 2 * margin)"),
    # Survives, no fault: as above.
    ("a fraction at the margin below decided", EXACT,
     "count_(0 - 2 * margin - 1)", "count_(0 - 2 * margin)"),
    # Survive, no fault: as above, after a carry.
    ("a fraction at the margin above a multiple of 10 decided", EXACT,
     "y.low <= margin", "y.low < margin"),
    ("a fraction at the margin below a multiple of 10 decided", EXACT,
     "y.low >= 0 - margin", "y.low > 0 - margin"),
    ("first digit 1 left undecided", EXACT,
     "integer >= scale.firstDigitFrom", "integer > scale.firstDigitFrom"),
    ("first digit 0 decided", EXACT,
     "  result.decided &= integer >= scale.firstDigitFrom;\n", ""),
    ("zero and subnormals taken as normal", EXACT,
     "static_cast<unsigned>(field - 1) < binary64::exponentField - 1",
     "static_cast<unsigned>(field) < binary64::exponentField"),
    # Survives, no fault: no caller asks for a negative value's digits (they take its magnitude),
    # and the test's -1 comes out undecided all the same.
    ("negative values taken as subnormal", EXACT,
     "field >= binary64::exponentField) return {};", "field == binary64::exponentField) return {};"),
    # Survives, no fault: taken as subnormal their digits come out undecided (the test's cases
    # check that), so formatRealByScaling writes their words all the same.
    ("infinity and NaN taken as subnormal", EXACT,
     "field >= binary64::exponentField) return {};", "field > binary64::exponentField) return {};"),
    ("subnormal normalised one binade high", EXACT,
     "binary64::lowestExponent + 63 - leadingZeros", "binary64::lowestExponent + 64 - leadingZeros"),

    # The exact digits in runs, and the running text of the chart's products.
    ("run across the threshold of its binade", RUN,
     "std::clamp(entry.threshold, binade, binade + binary64::leadingBit)", "binade"),
    ("run's shift from the binade above", RUN,
     "(binary64::exponentFieldOf(bits) - binary64::exponentBias)",
     "(binary64::exponentFieldOf(bits) + 1 - binary64::exponentBias)"),
    ("run never after a carry", RUN, "carry_ = integer >= scale_.carryFrom;", "carry_ = false;"),
    ("run's exponent not moved by its carry", RUN,
     "shownExponent_ = exponent_ + static_cast<int>(carry_);", "shownExponent_ = exponent_;"),
    ("run goes on past the carry", RUN,
     "(carry_ ? end : firstWithIntegerFrom(scale_.carryFrom, bits, end))", "end"),
    ("run starts at its binade", RUN,
     "firstWithIntegerFrom(carry_ ? scale_.carryFrom : scale_.firstDigitFrom, from, bits)",
     "from"),
    ("run of negative values written without their sign", RUN,
     "negative_ = sign != 0;", "negative_ = false;"),
    ("runs after a carry taken as plain", RUN,
     "return !(carry_ && !scale_.fixed);", "return true;"),
    ("undecided digits of a plain run written", RUNNING,
     "if (digits.decided) [[likely]] {", "if (true) [[likely]] {"),
    ("undecided digits of a run after a carry written", RUNNING,
     "if (digits.decided) {", "if (true) {"),
    ("undecided digits out of line written", RUNNING_SOURCE,
     "    return formatReal(value, out);\n  }\n", "    return writeDigits(digits, out);\n  }\n"),
    # Survives, no fault: with no run made, every product is written by formatReal; only slower.
    ("no run made for the values beyond the one kept", RUNNING_SOURCE,
     "    run_ = ExactDigitsRun(bits);\n", ""),

    # The settled decimal exponent.
    ("the threshold double itself corrected", SETTLED,
     "static_cast<int>(bits < from)", "static_cast<int>(bits <= from)"),
    ("the threshold double itself corrected, by field", SETTLED,
     "bits < entry.threshold", "bits <= entry.threshold"),
    # Survives, no fault: it settles an exact power of ten one exponent low, where the carry to 10
    # gives the same digits and exponent.
    ("threshold past a double scaled to exactly 1", SETTLED,
     "!(scaledByEstimate(bits - 1, estimate) < one)",
     "!(scaledByEstimate(bits - 1, estimate) <= one)"),
    # Survives, no fault: for every estimate the double nearest its power is at or below the
    # threshold, so the downward search never moves (its table comes out the same).
    ("threshold looked for only upward from the nearest double", SETTLED,
     "  while (bits > 0 && !(scaledByEstimate(bits - 1, estimate) < one)) --bits;\n", ""),
    ("table by field from field 2", SETTLED,
     "for (int field = 1; field <", "for (int field = 2; field <"),
    # Does not build: the table by field reads past the estimates' thresholds while compiling.
    ("field's estimate from an exponent one high", SETTLED,
     "estimateDecimalExponent(field - binary64::exponentBias)",
     "estimateDecimalExponent(field - binary64::exponentBias + 1)"),
    # Survives, no fault: -1073 has the same estimate, -323, as -1074.
    ("lowest estimate from the second-least binary exponent", SETTLED,
     "estimateDecimalExponent(binary64::lowestExponent);",
     "estimateDecimalExponent(binary64::lowestExponent + 1);"),

    # The truncated powers of ten.
    ("powers rounded instead of truncated", TRUNCATED,
     "return {n.bitsFrom(bottom), bottom + scale};",
     "return {n.bitsFrom(bottom) + (n.bitsFrom(bottom - 1) >> 63), bottom + scale};"),
    ("the largest power left out", TRUNCATED,
     "p <= highestTruncatedPower; ++p", "p < highestTruncatedPower; ++p"),
    ("the least power left out", TRUNCATED,
     "n <= -lowestTruncatedPower; ++n", "n < -lowestTruncatedPower; ++n"),

    # Digits eight at a time.
    ("hundreds split one bit short", DIGIT_WORDS, "quarters * 5243 >> 19", "quarters * 5243 >> 18"),
    ("units written over the next pair's tens", DIGIT_WORDS,
     "(pairs - tens * 10) << 8", "(pairs - tens * 10) << 16"),
    ("trailing zeros counted past a digit 5 or an even digit", DIGIT_WORDS,
     "return twos < fives ? twos : fives;", "return twos < fives ? fives : twos;"),
    ("a limit of divisibility by 5^6 one high", DIGIT_WORDS, "274877}", "274878}"),
    ("twos stopped at five", DIGIT_WORDS, "value | 64", "value | 32"),
    # Survives, no fault: the count is the smaller of the twos and the fives, and fives stop at six.
    ("twos stopped at seven", DIGIT_WORDS, "value | 64", "value | 128"),

    # The counting text.
    # Survives, no fault: 2^24 is taken by the exponent notation's test before this one.
    ("fixed-notation counting admits 2^24", COUNTING,
     "value < exponentNotationFrom)) return", "value <= exponentNotationFrom)) return"),
    # Survives, no fault: 2^24 itself is then written afresh, in the same text.
    ("exponent-notation counting from above 2^24", COUNTING,
     "if (value >= exponentNotationFrom &&", "if (value > exponentNotationFrom &&"),
    # Survives, no fault: past 2^53 a chart stops within two lines, and a second line stepped by
    # one where the value went up by two crosses no boundary: they lie at ties of even values.
    ("exponent-notation counting past 2^53", COUNTING,
     "steppedBelow = 9007199254740992;", "steppedBelow = 18014398509481984;"),
    # Survives, no fault: 1 itself is then written afresh, in the same text.
    ("counting from above 1", COUNTING,
     "value >= steppedFrom &&", "value > steppedFrom &&"),
    ("binade's end two binades up", COUNTING,
     "binary64::leadingBit);", "2 * binary64::leadingBit);"),
    ("undecided fixed-notation text counted", COUNTING,
     "  if (!digits.decided) return formatRealByScaling(value, out);\n", ""),
    ("step of 10^(7 - q)", COUNTING,
     "rounded_.exponent - notation::precision;", "rounded_.exponent - notation::precision + 1;"),
    # Survives, no fault: 2^23 steps of one unit too many stay far inside the margin's spare
    # 26 x 10^k units, as the steps' truncation does.
    ("step rounded up", COUNTING, ").quotient\n", ").quotient + 1\n"),
    # Survives, no fault: the proof allows 26 million steps; 2^23 leaves room.
    ("rounded value renewed every 2^24 steps", COUNTING, "1 << 23;", "1 << 24;"),
    # Does not build: the proof's spare margin is checked against the steps.
    ("rounded value renewed every 2^25 steps", COUNTING, "1 << 23;", "1 << 25;"),
    # The renewal's step left none, and the plain steps given after it then ran past it.
    ("renewal a step late", COUNTING, "if (steps >= stepsLeft_)", "if (steps > stepsLeft_)"),
    ("plain steps given up to the next integer part, within its margin", COUNTING,
     "clear_ = ClearFractions(marginOf(rounded_));", "clear_ = ClearFractions(0);"),
    # Survives, no fault: in the stepped range the only undecided values are ties, and each is the
    # last value below its boundary (the rounding half is below one half), so the next one has
    # a new integer part and is decided afresh.
    ("shown text kept after an undecided one", COUNTING,
     "    shown_ = {};\n    return formatRealByScaling", "    return formatRealByScaling"),
    ("one plain step too many in exponent notation", COUNTING,
     "(clear_.last() - rounded_.y.low) / step_", "(clear_.last() - rounded_.y.low) / step_ + 1"),
    ("exponent notation's rounded value stepped once for its plain steps", COUNTING,
     "wide::multiply(step_, steps)", "wide::multiply(step_, 1)"),
    ("plain steps past the binade's end", COUNTING,
     "return left > limit ? limit : static_cast<std::uint32_t>(std::ceil(left) - 1);",
     "return limit;"),
    ("a plain step from the last digit 9", COUNTING,
     "stepsInBinade(value, 9 - integer % 10)", "stepsInBinade(value, 10 - integer % 10)"),
    ("tens digit 9 stepped in place", COUNTING,
     "& 0xff) != '9') {", "& 0xff) != ':') {"),
    ("tens stepped without the last digit's 0", COUNTING,
     "text_[0] += (plainStep_ >> 8) - 9 * plainStep_;", "text_[0] += plainStep_ >> 8;"),
    ("undecided exponent-notation digits shown", COUNTING,
     "  if (!digits.decided) {\n    shown_ = {};\n    return formatRealByScaling(value, out);\n"
     "  }\n", ""),
    ("count to 10 keeps one integer digit", COUNTING,
     "integer == integerPowersOfTen", "integer > integerPowersOfTen"),
    ("a new binade stepped", COUNTING,
     "value == next_ && value < binadeEnd_", "value == next_"),
    ("a plain step for any value", COUNTING_HEADER,
     "value == next_ && plainSteps_ != 0", "plainSteps_ != 0"),

    # The decimal exponent's estimate.
    ("estimate's divisor one low", ESTIMATE,
     "binaryExponent * 2466 / 8192", "binaryExponent * 2466 / 8191"),
    ("estimate's factor one low", ESTIMATE,
     "binaryExponent * 2466 / 8192", "binaryExponent * 2465 / 8192"),

    # The number reader.
    ("exponent saturates at the format's largest decimal exponent", DECIMAL_HEADER,
     "exponentDigitLimit = 49320;", "exponentDigitLimit = 4932;"),
    ("exponent takes one more digit at its limit", NUMBER,
     "if (magnitude < exponentDigitLimit)", "if (magnitude <= exponentDigitLimit)"),
    ("fraction digits capped at the exponent's limit", DECIMAL_HEADER,
     "constexpr std::int64_t fractionDigitLimit = 1'000'000'000;",
     "constexpr std::int64_t fractionDigitLimit = 49'320;"),
    ("exact digits limit a digit too high", DECIMAL_HEADER,
     "(std::numeric_limits<std::uint64_t>::max() - 9) / 10",
     "std::numeric_limits<std::uint64_t>::max() / 10"),
    # Survives, no fault: the extended steps are exact below 2^64 too.
    ("exact digits left a step early", DECIMAL_HEADER,
     "exact_ <= exactLimit) [[likely]]", "exact_ < exactLimit) [[likely]]"),
    ("integer digits counted as fraction digits", DECIMAL_HEADER,
     "if (afterPoint && fractionDigits_", "if (fractionDigits_"),
    ("exponent letter without digits accepted", NUMBER,
     "  if (!isDigit(input.peek())) return false;\n", ""),
    ("zero digits scaled like any others", DECIMAL,
     "if (!value.isZero()) {", "if (true) {"),
    ("overflowed digits over an overflowed power divided", DECIMAL,
     "      if (value.isInfinite() && power.value().isInfinite()) return std::nullopt;\n", ""),
    ("any overflowed power makes no number", DECIMAL,
     "if (value.isInfinite() && power.value().isInfinite())",
     "if (value.isInfinite() || power.value().isInfinite())"),
    ("the largest double itself made infinite", DECIMAL,
     "if (value.magnitude() > largestDouble) {", "if (value.magnitude() >= largestDouble) {"),
    ("only infinite values made infinite", DECIMAL,
     "if (value.magnitude() > largestDouble) {", "if (value.isInfinite()) {"),
    ("too large a negative number made +inf", DECIMAL,
     "return negative ? -std::numeric_limits<double>::infinity()",
     "return negative ? std::numeric_limits<double>::infinity()"),
    ("a failed number at the end not marked at its end", NUMBER,
     "  if (input.peek() == ConsoleInput::end) input.setAtEnd();\n", ""),

    # The word reader, and the rule for what is UTF-8 that it shares with the messages and the
    # Windows console.
    ("lead byte 0xDF starts no two-byte character", UTF8,
     "if (byte < 0xE0) return {2,", "if (byte < 0xDF) return {2,"),
    ("lead byte 0xE0 starts an overlong form", UTF8, "{3, 0xA0, 0xBF}", "{3, 0x80, 0xBF}"),
    ("0xC0 and 0xC1 taken for lead bytes", UTF8,
     "if (byte < 0xC2) return {0, 0, 0};", "if (byte < 0xC0) return {0, 0, 0};"),
    ("0xF5 to 0xF7 taken for lead bytes", UTF8,
     "  if (byte == 0xF4) return {4, 0x80, 0x8F};\n",
     "  if (byte == 0xF4) return {4, 0x80, 0x8F};\n  if (byte < 0xF8) return {4, 0x80, 0xBF};\n"),
    ("a character's third and fourth bytes not looked at", UTF8,
     "(position == 1 ? start.low : 0x80)", "(position == 1 ? start.low : 0)"),
    ("a four-byte character's start not looked for three bytes back", WORD,
     "back <= 3 &&", "back < 3 &&"),
    ("a whole character before the cut dropped", WORD,
     "character.length > back", "character.length >= back"),
    ("a sequence cut short after the cut dropped as if it were a character", WORD,
     "character.complete && character.length", "character.length"),
    ("only the first byte after the cut looked at", WORD,
     "dropped.size < dropped.bytes.size()", "dropped.size < 1"),
    ("word fills the terminator's place", WORD, "length < room", "length <= room"),
    ("a word at the end not marked at its end", WORD,
     "    if (c == ConsoleInput::end) input.setAtEnd();\n", ""),

    # The console's input.
    ("tab not a blank", CHARACTERS, "(c >= '\\t' && c <= '\\r')", "(c > '\\t' && c <= '\\r')"),
    ("carriage return not a blank", CHARACTERS,
     "(c >= '\\t' && c <= '\\r')", "(c >= '\\t' && c < '\\r')"),
    ("9 not a digit", CHARACTERS, "c <= '9'", "c < '9'"),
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
    ("a read error taken for the end", INPUT, "    readError_ = read.error;\n", ""),
    ("an answer's start lost where it runs on into the next read", INPUT,
     "  if (answer_ != nullptr) holdAnswer();\n", ""),
    ("an answer cut at its room not said to go on", INPUT,
     "      start.cut = true;\n", ""),
    ("an answer quoted beyond the blank after it", INPUT,
     "c != last_ && !isBlank(static_cast<unsigned char>(*c));", "c != last_;"),
    ("every read taken to end a line", INPUT,
     "lastReadEndedLine_ = last_[-1] == '\\n';", "lastReadEndedLine_ = true;"),
    ("every read taken to have waited", INPUT,
     "  if (!waiting) ++waitingReads_;\n", "  ++waitingReads_;\n"),
    ("no read taken to have waited", INPUT,
     "  if (!waiting) ++waitingReads_;\n", ""),
    ("input waiting before the prompt never asked", INPUT,
     "  if (waitingTold_) waitingBeforePrompt_ = source_.inputWaiting();\n", ""),
    ("input waiting asked only once the closing prompt shows", DIALOGUE,
     "  in.noteInputWaiting();\n  out.write(\"Press any key followed by [Enter] to exit\");\n",
     "  out.write(\"Press any key followed by [Enter] to exit\");\n  in.noteInputWaiting();\n"),
    ("a terminal never tells of input waiting", POSIX_STREAMS,
     "    if (!terminal_) return false;\n", "    return false;\n"),

    # The console's output.
    ("terminal output gathered", OUTPUT_HEADER,
     "if (!watched() && error_ == 0 &&", "if (error_ == 0 &&"),
    ("output buffer of 64 bytes", OUTPUT_HEADER,
     "capacity = 64 * 1024;", "capacity = 64;"),
    # Survives, no fault: a buffer is written out one byte before it is full; the same bytes.
    ("room made one byte early", OUTPUT_HEADER,
     "if (capacity - used_ < size) flush();", "if (capacity - used_ <= size) flush();"),
    ("room beyond the buffer", OUTPUT_HEADER, "    if (capacity - used_ < size) flush();\n", ""),
    ("a terminal's line made in place gathered", OUTPUT_HEADER,
     "if (watched() || error_ != 0) afterWatchedWrite", "if (error_ != 0) afterWatchedWrite"),
    # Survives, no fault: after a failed write nothing more is written, kept or not.
    ("a line made in place after a failed write kept", OUTPUT_HEADER,
     "if (watched() || error_ != 0) afterWatchedWrite", "if (watched()) afterWatchedWrite"),
    ("a line made in place times its wait from an earlier gathering", OUTPUT_HEADER,
     "const bool gatheringStarts = used_ == 0;\n    used_ =",
     "const bool gatheringStarts = false;\n    used_ ="),
    ("terminal not shown each write", OUTPUT,
     "  if (watched()) afterWatchedWrite(gatheringStarts);\n", ""),
    ("a console's output shown each write", OUTPUT,
     "if (showing_ != Showing::inTimelyBlocks || error_ != 0) {",
     "if (showing_ != Showing::inBlocks || error_ != 0) {"),
    ("a console's output kept back a millisecond too long", OUTPUT,
     "now - gatheredSince_ >= longestWait", "now - gatheredSince_ > longestWait"),
    ("a console's output waits from the latest write", OUTPUT,
     "  if (gatheringStarts) {\n    gatheredSince_ = now;\n  } else if (now - gatheredSince_ >= "
     "longestWait) {\n    flush();\n  }\n",
     "  if (now - gatheredSince_ >= longestWait) flush();\n  gatheredSince_ = now;\n"),
    # Survives, no fault: after a failure nothing is gathered, and the writes return first.
    ("writes go on after a failed write", OUTPUT,
     "if (error_ == 0 && size != 0) error_", "if (size != 0) error_"),
    ("flush says all went well after a failed write", OUTPUT,
     "  return error_ == 0;\n}", "  return true;\n}"),

    # The dialogue.
    ("no stop where one more no longer moves the value", CHART,
     "more = following > inputLow && following", "more = following"),
    # Only the time it takes shows this: the system test's patience catches it.
    ("the chart goes on after the output failed", CHART,
     "while (more && out.good()) {", "while (more) {"),
    ("the chart leaves out the high end", CHART,
     "following <= inputHigh;", "following < inputHigh;"),
    ("a chart of one line left out", CHART,
     "bool more = inputLow <= inputHigh;", "bool more = inputLow < inputHigh;"),
    ("a terminal's lines gathered in blocks", CHART,
     "out.showsEachWrite() ? chartLineRoom : blockRoom", "blockRoom"),
    ("the unit's pieces one byte short", CHART,
     "length_ = before.size() + unitLength + after.size();",
     "length_ = before.size() + unitLength + after.size() - 1;"),
    ("equal ends get the complaint", DIALOGUE,
     "if (inputLow > inputHigh) {", "if (inputLow >= inputHigh) {"),
    ("a range with one typed end is used", DIALOGUE,
     "if (lowTyped && highTyped) {", "if (lowTyped || highTyped) {"),
    ("a range without a typed low end is used", DIALOGUE,
     "if (lowTyped && highTyped) {", "if (highTyped) {"),
    ("each line with the next line's product", CHART,
     "product.write(inputLow * Vorla, next)", "product.write((inputLow + 1) * Vorla, next)"),
    ("unit word of twenty bytes", WORD_BUFFER,
     "wordBufferSize = 20;", "wordBufferSize = 21;"),
    ("a later problem told in place of the first", DIALOGUE,
     "if (problem == AnswerProblem::none || !(first || trouble)) return;",
     "if (problem == AnswerProblem::none) return;"),
    ("too many digits told as no number", DIALOGUE,
     "in.failed() ? AnswerProblem::notANumber : AnswerProblem::tooManyDigits",
     "AnswerProblem::notANumber"),
    ("the closing line taken as read where none was", DIALOGUE,
     "in.sourceReads() != readsBefore && in.lastReadEndedLine()", "in.lastReadEndedLine()"),
    ("the closing read always taken to have waited", DIALOGUE,
     "result.closingReadWaited = in.waitingReads() != waitingBefore;",
     "result.closingReadWaited = true;"),
    ("a read error at the closing prompt not told", DIALOGUE,
     "  if (in.readError() != 0) noteProblem(result, in, Answer::closingWord);\n", ""),
    ("a read error not trouble", STATUS,
     "  if (result.problem == AnswerProblem::readError) return trouble;\n", ""),

    # What a person typed or passed, quoted in a message.
    ("a quote in an answer not escaped", QUOTED,
     "if (character.value == '\\\\' || character.value == '\\'') text += '\\\\';",
     "if (character.value == '\\\\') text += '\\\\';"),
    ("C1 controls shown as they are", QUOTED,
     "character < 0x20 || (character >= 0x7F && character < 0xA0)",
     "character < 0x20 || character == 0x7F"),
    ("a character that the cut split shown escaped", QUOTED,
     "      if (cut && character.startsSequence && at + character.length == bytes.size()) break;\n",
     ""),
    ("an overlong form shown as a character", UTF8,
     "continuesSequence(start, character.length, byteAt(character.length))",
     "(byteAt(character.length) & 0xC0) == 0x80"),

    # The wiring of the console.
    ("output shown at once where the input is a terminal", MAIN,
     "streams.showing(StandardStream::output)", "streams.showing(StandardStream::input)"),
    ("the input's terminal asked of the output", MAIN,
     ".inputIsTerminal = streams.isTerminal(StandardStream::input),",
     ".inputIsTerminal = streams.isTerminal(StandardStream::output),"),
    ("the output's terminal asked of the input", MAIN,
     ".outputIsTerminal = streams.isTerminal(StandardStream::output),",
     ".outputIsTerminal = streams.isTerminal(StandardStream::input),"),
    ("standard error's terminal asked of the output", MAIN,
     ".errorIsTerminal = streams.isTerminal(StandardStream::error),",
     ".errorIsTerminal = streams.isTerminal(StandardStream::output),"),
    ("the input's and the output's terminals swapped", MAIN,
     "streams.isTerminal(StandardStream::input),\n"
     "      .outputIsTerminal = streams.isTerminal(StandardStream::output),",
     "streams.isTerminal(StandardStream::output),\n"
     "      .outputIsTerminal = streams.isTerminal(StandardStream::input),"),
    # Swapping the output's and standard error's terminals changes nothing: the line is left open
    # only where both are one.
    ("the input's and standard error's terminals swapped", MAIN,
     "streams.isTerminal(StandardStream::input),\n"
     "      .outputIsTerminal = streams.isTerminal(StandardStream::output),\n"
     "      .errorIsTerminal = streams.isTerminal(StandardStream::error),",
     "streams.isTerminal(StandardStream::error),\n"
     "      .outputIsTerminal = streams.isTerminal(StandardStream::output),\n"
     "      .errorIsTerminal = streams.isTerminal(StandardStream::input),"),
    ("the closing line never taken as read", MAIN,
     ".closingLineRead = result.closingLineRead,", ".closingLineRead = false,"),
    ("the closing line always taken as read", MAIN,
     ".closingLineRead = result.closingLineRead,", ".closingLineRead = true,"),
    ("the closing read taken to have waited wherever the answers come from", MAIN,
     ".closingReadWaited = result.closingReadWaited,", ".closingReadWaited = true,"),

    # Whether the closing prompt's line is ended.
    ("the closing prompt's line ended after a typed Enter too", CLOSING,
     "&& !typedLineEnded;", ";"),
    ("the closing prompt's line ended into a pipe of error output", CLOSING,
     "prompt.outputIsTerminal && prompt.errorIsTerminal &&", "prompt.outputIsTerminal &&"),
    ("the closing prompt's line ended where the chart goes to a file", CLOSING,
     "prompt.outputIsTerminal && prompt.errorIsTerminal &&", "prompt.errorIsTerminal &&"),
    ("a line read through a pipe taken as typed after the closing prompt", CLOSING,
     "prompt.inputIsTerminal && prompt.closingLineRead", "prompt.closingLineRead"),
    ("the end of a terminal's input taken as a typed Enter", CLOSING,
     "prompt.inputIsTerminal && prompt.closingLineRead", "prompt.inputIsTerminal"),
    ("a line typed ahead of the closing prompt taken as typed after it", CLOSING,
     "prompt.closingLineRead && prompt.closingReadWaited", "prompt.closingLineRead"),

    # The command line.
    ("-- not taken as the end of the options", COMMAND_LINE,
     "  if (first == \"--\") {\n", "  if (first == \"--\" && false) {\n"),
    ("an argument after -- taken", COMMAND_LINE,
     "    if (arguments.size() == 1) return {};\n", "    return {};\n"),
    ("a long option only by its whole name", COMMAND_LINE,
     "    if (option.name.starts_with(name)) {", "    if (false) {"),
    ("a long option's start taken beyond its name", COMMAND_LINE,
     "    if (option.name.starts_with(name)) {", "    if (name.starts_with(option.name)) {"),
    # Taking a start that two options share changes nothing: --help and --version share none
    # but the empty one, and -- is the end of the options.
    ("a start that two options share taken", COMMAND_LINE,
     "return starts == 1 ? found", "return starts >= 1 ? found"),
]
