// The whole dialogue on arbitrary answers, and its message. Output refuses more than a few KiB,
// so that the chart of any range ends early at its failed write, as it would into a full disk.
#include <cstdint>
#include <string>
#include <string_view>

#include "dialogue/chartDialogue.hpp"
#include "dialogue/problemMessage.hpp"
#include "fuzzCheck.hpp"
#include "support/consoleDoubles.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  const vorla::Showing showing =
      (data[0] & 1) != 0 ? vorla::Showing::eachWrite : vorla::Showing::inBlocks;
  const std::size_t room = 64u * (data[0] >> 1);
  auto source = vorla::testSupport::ScriptedInput::inChunks(
      {reinterpret_cast<const char*>(data + 2), size - 2}, data[1]);
  vorla::testSupport::CapturedOutput shown(room);
  vorla::ConsoleOutput output(shown, showing);
  vorla::ConsoleInput input(source, output);

  const vorla::DialogueResult result = vorla::runChartDialogue(input, output);
  const bool written = output.flush();

  // The message is one line of its own that no byte of an answer can break or take over: no
  // control character but its line feed at the end.
  const std::string message = vorla::problemMessage(result);
  if (!message.empty()) {
    FUZZ_CHECK(message.starts_with("vorla: ") && message.ends_with('\n'));
    for (std::size_t i = 0; i + 1 < message.size(); ++i) {
      const auto byte = static_cast<unsigned char>(message[i]);
      FUZZ_CHECK(byte >= 0x20 && byte != 0x7F);
    }
  }
  // A chart means every answer it needed was there.
  if (result.outcome == vorla::DialogueOutcome::chartWritten) {
    FUZZ_CHECK(result.problem == vorla::AnswerProblem::none);
  }

  constexpr std::string_view introduction =
      "This program will create an easy to read conversion chart \n";
  constexpr std::string_view exitPrompt = "Press any key followed by [Enter] to exit";
  const std::string_view text = shown.text;
  FUZZ_CHECK(text.starts_with(introduction) || introduction.starts_with(text));
  if (written) FUZZ_CHECK(text.ends_with(exitPrompt));
  return 0;
}
