/*
 * Supplies the fixed text that run in main.cpp writes to standard output for a help request,
 * before it exits with status 0. The wording is settled at compile time, with Windows getting its
 * own option line and manual line.
 */
#include "dialogue/optionTexts.hpp"

namespace vorla {

// The view points into a string literal, which lives as long as the program, so callers may keep
// it without copying. The rate, messages and statuses are typed out here by hand, so a change to
// runChartDialogue's 5555.55, exitStatus or the message texts must be repeated here.
std::string_view helpText() {
  // Adjacent literals join into one, so each #ifdef branch must leave the expression whole; both
  // last branches carry the semicolon. The 14 years are 2^53, about 9e15 lines, over 2e7 a second:
  // 4.5e8 seconds.
  return "Usage: vorla [--help | --version]\n"
         "Write a conversion chart from any unit into Vorla-units: one unit of anything\n"
         "is worth 5555.55 of them.\n"
         "\n"
         "vorla asks three questions and reads the answers from standard input: the name\n"
         "of the unit, the low end and the high end of a range. It then writes to\n"
         "standard output one line for every value from the low end upward in steps of\n"
         "one, and waits for a closing word.\n"
         "\n"
         "A far high end gives a chart that runs for years: from 1 to 1e20, 1e400 or an\n"
         "end of hundreds of digits, it runs on to 2^53, where it stops: about 9e15\n"
         "lines, some 14 years at 20 million lines a second; sent to a file, it fills a\n"
         "terabyte in half an hour. Ctrl+C stops it.\n"
         "\n"
#ifdef _WIN32
         "  /?, --help     show this help and exit\n"
#else
         "      --help     show this help and exit\n"
#endif
         "      --version  show the version and exit\n"
         "\n"
         "Exit status:\n"
         "  0  the chart was written\n"
         "  1  no chart: the low end was above the high end, or, on standard error,\n"
         "       vorla: the low end is not a number: 'TEXT'\n"
         "       vorla: the low end has too many digits to be read: 'TEXT'\n"
         "         (or the high end; TEXT is the answer up to the next blank)\n"
         "       vorla: the input ended before the unit was given\n"
         "         (or the low end, or the high end)\n"
         "  2  trouble, on standard error:\n"
         "       vorla: read error: REASON         the input could not be read\n"
         "       vorla: write error: REASON        the output could not be written\n"
         "       vorla: unexpected argument 'ARG'  an argument was refused\n"
         "\n"
#ifdef _WIN32
         "The manual tells more: vorla.html, which the installer puts beside vorla.exe.\n";
#else
         "The manual tells more: man vorla\n";
#endif
}

}  // namespace vorla
