// What a function requires of its caller, stated in the code: checked in the builds that look
// for faults (the tests, the sanitizers and the fuzzers, which define
// VORLA_CHECK_PRECONDITIONS), where a broken one stops the program with the condition and its
// place; in the program's own build it costs nothing. In a constant expression, a broken one
// calls a function that is not constexpr, so a table built while compiling fails the build.
#pragma once

#ifdef VORLA_CHECK_PRECONDITIONS
#include <cstdio>
#include <cstdlib>

namespace vorla::contract {

[[noreturn]] inline void preconditionFailed(const char* condition, const char* file, int line) {
  std::fprintf(stderr, "vorla: precondition failed: %s (%s:%d)\n", condition, file, line);
  std::abort();
}

}  // namespace vorla::contract

#define VORLA_PRECONDITION(condition) \
  ((condition) ? static_cast<void>(0) \
               : ::vorla::contract::preconditionFailed(#condition, __FILE__, __LINE__))
#else
#define VORLA_PRECONDITION(condition) static_cast<void>(0)
#endif
