// The program's number formatter and parser, and the benchmark cases, compiled once more over
// the processor's long double in place of the program's own Extended, so that the benchmarks
// measure the two side by side. Two things make it so:
//  - bench/CMakeLists.txt puts this folder first on the include path of this file alone, so
//    that the sources' "textconv/numberText/extended/extended.hpp" and
//    "textconv/numberText/scaling/mantissaDigits.hpp" are the long-double ones of this folder;
//  - the namespace vorla is renamed here, so that both versions link into one program.
#define vorla vorlaHardware

#include "textconv/console/consoleOutput.cpp"
#include "textconv/console/lookAheadInput.cpp"
#include "textconv/console/numberScanner.cpp"
#include "textconv/console/wordScanner.cpp"
#include "textconv/numberText/countingText.cpp"
#include "textconv/numberText/decimalToDouble.cpp"
#include "textconv/numberText/formatReal.cpp"
#include "textconv/numberText/scaling/formatRealByScaling.cpp"
#include "textconv/numberText/scaling/scalingDigits.cpp"
#include "textconv/numberText/text/digitsText.cpp"

#include "extendedCases.cpp"
