// The digests of the same-bits test's chunks (support/sameBitsRuns.hpp), of the program's
// results on x86, where X87AgreementTest finds them the x87 unit's. Printed by
// sameBitsDigests; not edited by hand.
#pragma once

#include <cstdint>

namespace vorla::testSupport {

inline constexpr std::uint64_t arithmeticDigests[] = {
    0x77b611a644e3dba1, 0x2bfca35f9268c480, 0xcfc8f050ccccc939, 0x13ca3318cdff773e,
    0x39a2c9cc4ff25dc5, 0xfb872dea875c0fd8, 0x3b48fc55f34e3cfd, 0x24c707595ff85cd4,
    0x926ce70a98b68f4d, 0x6a3417c31d5c3601};

inline constexpr std::uint64_t formatDigests[] = {
    0x88ce05fd77d43b12, 0x75a5437582a201d7, 0x1dde1e8def9b44b0, 0xb129f16e6a16aecc,
    0x7b91e912c575d693, 0x464e988b57f44ea5, 0x51abd66e6b3fecf1, 0x20d0fc8bcd610d27,
    0x3f615943c90d1ff7, 0xca47f71838ccab88};

inline constexpr std::uint64_t numbersDigests[] = {
    0x1bb8e74c0c640a2a, 0xd6f8c79d0e88625c, 0xca1753f07ad2cf8f, 0xc186ceec01f8f9e3,
    0x8234b928a1d56c2a, 0xf22b1cee654c3006, 0xcdb506e0804f451a, 0x51ad6c961b5be6bd,
    0x1f1dab5b51b3855a, 0x37131ec31156cbeb};

}  // namespace vorla::testSupport
