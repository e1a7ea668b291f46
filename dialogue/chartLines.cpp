#include "dialogue/chartLines.hpp"

#include <cstring>
#include <string_view>

#include "dialogue/noExcessPrecision.hpp"
#include "textconv/realFormat.hpp"

namespace vorla {
namespace {

// A text of the line that is the same on every line, made once in a piece of fixed size that
// is copied whole, of which the line keeps the text's own length.
class LinePiece {
 public:
  static constexpr std::size_t room = 32;

  LinePiece(std::string_view before, const char* unit, std::string_view after) {
    const std::size_t unitLength = std::strlen(unit);
    std::memcpy(bytes_, before.data(), before.size());
    std::memcpy(bytes_ + before.size(), unit, unitLength);
    std::memcpy(bytes_ + before.size() + unitLength, after.data(), after.size());
    length_ = before.size() + unitLength + after.size();
  }

  char* write(char* out) const {
    std::memcpy(out, bytes_, room);
    return out + length_;
  }

 private:
  char bytes_[room] = {};
  std::size_t length_;
};

// The longer piece.
static_assert(std::string_view("Vorla-!\n").size() + wordBufferSize - 1 <= LinePiece::room);

// Room for the longest line and what writing it may write beyond its end: two numbers and the
// two pieces.
constexpr std::size_t chartLineRoom = 2 * realTextRoom + 2 * LinePiece::room;
// Where the output is not shown a write at a time, lines are made in blocks of this much room,
// each taken whole.
constexpr std::size_t blockRoom = 64 * chartLineRoom;

}  // namespace

void writeChartLines(ConsoleOutput& out, const char (&unit)[wordBufferSize], double inputLow,
                     double inputHigh, double Vorla) {
  const LinePiece unitIs("", unit, " = ");
  const LinePiece VorlaUnits("Vorla-", unit, "!\n");
  // A terminal shows each line as it comes, so it gets a write a line.
  const std::size_t room = out.showsEachWrite() ? chartLineRoom : blockRoom;
  // Each line's left number comes from the one before where it can, and its product's digits
  // from what the lines before worked out for the run of values it is in.
  CountingText left;
  RunningText product;
  bool more = inputLow <= inputHigh;
  while (more && out.good()) {
    char* next = out.room(room);
    // Lines while there is room for one more, and while one more than the value moves it and
    // does not pass the high end (from 2^53 on it no longer moves).
    for (const char* const end = next + room;
         more && static_cast<std::size_t>(end - next) >= chartLineRoom;) {
      next = left.write(inputLow, next);
      next = unitIs.write(next);
      next = product.write(inputLow * Vorla, next);
      next = VorlaUnits.write(next);
      const double following = inputLow + 1;
      more = following > inputLow && following <= inputHigh;
      inputLow = following;
    }
    out.take(next);
  }
}

}  // namespace vorla
