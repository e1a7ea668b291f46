// The program's exit statuses, in the way of grep and diff: 0 and 1 say what the dialogue came
// to, 2 that something went wrong.
#pragma once

#include "dialogue/chartDialogue.hpp"

namespace vorla::exitStatus {

inline constexpr int chartWritten = 0;
// --help or --version answered.
inline constexpr int answered = 0;
inline constexpr int noChart = 1;
// The input could not be read, the output could not be written, or an argument was refused.
inline constexpr int trouble = 2;

// What the dialogue came to; the output's own failure is the caller's to tell.
constexpr int of(const DialogueResult& result) {
  if (result.problem == AnswerProblem::readError) return trouble;
  return result.outcome == DialogueOutcome::chartWritten ? chartWritten : noChart;
}

}  // namespace vorla::exitStatus
