// The whole dialogue on arbitrary answers. Output refuses more than a few KiB, so that the
// chart of any range ends early at its failed write, as it would into a full disk.
#include <cstdint>
#include <string_view>

#include "dialogue/chartDialogue.hpp"
#include "fuzzCheck.hpp"
#include "support/consoleDoubles.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  const bool showAtOnce = (data[0] & 1) != 0;
  const std::size_t room = 64u * (data[0] >> 1);
  auto source = vorla::testSupport::ScriptedInput::inChunks(
      {reinterpret_cast<const char*>(data + 2), size - 2}, data[1]);
  vorla::testSupport::CapturedOutput shown(room);
  vorla::ConsoleOutput output(shown, showAtOnce);
  vorla::ConsoleInput input(source, output);

  vorla::runChartDialogue(input, output);
  const bool written = output.flush();

  constexpr std::string_view introduction =
      "This program will create an easy to read conversion chart \n";
  constexpr std::string_view exitPrompt = "Press any key followed by [Enter] to exit";
  const std::string_view text = shown.text;
  FUZZ_CHECK(text.starts_with(introduction) || introduction.starts_with(text));
  if (written) FUZZ_CHECK(text.ends_with(exitPrompt));
  return 0;
}
