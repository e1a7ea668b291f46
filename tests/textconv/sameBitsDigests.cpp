// Prints the same-bits test's digests afresh, as tests/textconv/sameBitsDigests.hpp holds them,
// or the cases of one chunk of a run, a line a case, to compare two machines' results line by
// line (doc/testing.md).
//
//     sameBitsDigests > tests/textconv/sameBitsDigests.hpp
//     sameBitsDigests --cases RUN CHUNK
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "support/sameBitsRuns.hpp"
#include "support/x87Oracle.hpp"

namespace {

using vorla::testSupport::sameBitsChunks;
using vorla::testSupport::SameBitsRun;
using vorla::testSupport::sameBitsRuns;

[[maybe_unused]] void printDigests() {
  std::printf(
      "// The digests of the same-bits test's chunks (support/sameBitsRuns.hpp), of the program's\n"
      "// results on x86, where X87AgreementTest finds them the x87 unit's. Printed by\n"
      "// sameBitsDigests; not edited by hand.\n"
      "#pragma once\n\n#include <cstdint>\n\nnamespace vorla::testSupport {\n");
  for (const SameBitsRun& run : sameBitsRuns) {
    std::printf("\ninline constexpr std::uint64_t %sDigests[] = {", run.name);
    const auto digests = vorla::testSupport::chunkDigests(run);
    for (int i = 0; i < sameBitsChunks; ++i) {
      std::printf("%s0x%016llx%s", i % 4 == 0 ? "\n    " : " ",
                  static_cast<unsigned long long>(digests[static_cast<std::size_t>(i)]),
                  i + 1 < sameBitsChunks ? "," : "");
    }
    std::printf("};\n");
  }
  std::printf("\n}  // namespace vorla::testSupport\n");
}

int printCases(const char* name, const char* chunkText) {
  char* end = nullptr;
  const long chunk = std::strtol(chunkText, &end, 10);
  for (const SameBitsRun& run : sameBitsRuns) {
    if (std::strcmp(run.name, name) != 0 || *end != '\0' || chunk < 0 || chunk >= sameBitsChunks) {
      continue;
    }
    vorla::testSupport::chunkDigests(run, [chunk](int index, int inChunk, const std::string& line) {
      if (inChunk == chunk) std::printf("case %d: %s\n", index, line.c_str());
    });
    return 0;
  }
  std::fprintf(stderr, "sameBitsDigests: no run %s with a chunk %s (runs:", name, chunkText);
  for (const SameBitsRun& run : sameBitsRuns) std::fprintf(stderr, " %s", run.name);
  std::fprintf(stderr, "; chunks 0 to %d)\n", sameBitsChunks - 1);
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 1) {
#ifdef VORLA_HAVE_X87_ORACLE
    printDigests();
    return 0;
#else
    // The digests are those of the x87 unit's results: taken where the x87 agreement tests
    // check this machine's against the unit's.
    std::fprintf(stderr, "sameBitsDigests: the digests are printed where the x87 unit is\n");
    return 1;
#endif
  }
  if (argc == 4 && std::strcmp(argv[1], "--cases") == 0) return printCases(argv[2], argv[3]);
  std::fprintf(stderr, "usage: sameBitsDigests [--cases RUN CHUNK]\n");
  return 2;
}
