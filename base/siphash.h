// SipHash-2-4 with its 128-bit output: a keyed digest of bytes, which no one who lacks the key can make two
// texts share.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace base {

using ChaveSipHash = std::array<uint64_t, 2>;
using ResumoSipHash = std::array<uint64_t, 2>;

// The digest of `bytes` under `chave`; the 16 bytes of the algorithm's output are the two numbers in
// little-endian order.
ResumoSipHash SipHash128(const ChaveSipHash& chave, std::string_view bytes);

// A key drawn from the system's random source when the program first asks for it, the same afterwards.
const ChaveSipHash& ChaveDoProcesso();

} // namespace base
