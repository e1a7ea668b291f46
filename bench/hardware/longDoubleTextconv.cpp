// The program's number formatter and parser, and the benchmark cases, compiled once more over
// the processor's long double in place of the program's own Extended, so that the benchmarks
// measure the two side by side. Two things make it so:
//  - bench/CMakeLists.txt puts this folder first on the include path of this file alone, so
//    that the sources' "textconv/extended/extended.hpp" and "textconv/extended/digits.hpp" are
//    the long-double ones of this folder;
//  - the namespace vorla is renamed here, so that both versions link into one program.
#define vorla vorlaHardware

#include "textconv/consoleInput.cpp"
#include "textconv/consoleOutput.cpp"
#include "textconv/format/countingText.cpp"
#include "textconv/numberInput.cpp"
#include "textconv/realFormat.cpp"
#include "textconv/wordInput.cpp"

#include "extendedCases.cpp"
