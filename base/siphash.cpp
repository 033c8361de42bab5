// SipHash-2-4, 128-bit output, as its authors' reference code computes it.
#include "base/siphash.h"

#include <bit>
#include <cstring>
#include <random>

namespace base {

namespace {

struct Estado {
    uint64_t v0, v1, v2, v3;

    // The additions rely on unsigned 64-bit wraparound, and the order of the steps is part of the
    // algorithm: swapping two of them changes every digest.
    void Rodada() {
        v0 += v1;
        v1 = std::rotl(v1, 13);
        v1 ^= v0;
        v0 = std::rotl(v0, 32);
        v2 += v3;
        v3 = std::rotl(v3, 16);
        v3 ^= v2;
        v0 += v3;
        v3 = std::rotl(v3, 21);
        v3 ^= v0;
        v2 += v1;
        v1 = std::rotl(v1, 17);
        v1 ^= v2;
        v2 = std::rotl(v2, 32);
    }
    // The word enters v3 before the two rounds and v0 after them.
    void Bloco(uint64_t m) {
        v3 ^= m;
        Rodada();
        Rodada();
        v0 ^= m;
    }
    // Leaves the state changed, so that SipHash128 can draw the second half of the digest from it.
    uint64_t Final(uint64_t marca) {
        v2 ^= marca;
        for (int i = 0; i < 4; ++i)
            Rodada();
        return v0 ^ v1 ^ v2 ^ v3;
    }
};

// Eight bytes read as a little-endian number.
uint64_t Palavra(const char* p, std::size_t n) {
    // Zeros fill the places past n, which may be at most 8.
    unsigned char bytes[8] = {};
    std::memcpy(bytes, p, n);
    uint64_t m = 0;
    // Starting from the last byte makes the result independent of the machine's byte order: bytes
    // 01 02 and six zeros give 0x0201.
    for (int i = 7; i >= 0; --i)
        m = (m << 8) | bytes[i];
    return m;
}

} // namespace

ResumoSipHash SipHash128(const ChaveSipHash& chave, std::string_view bytes) {
    Estado s{0x736f6d6570736575ULL ^ chave[0], 0x646f72616e646f6dULL ^ chave[1] ^ 0xee,
             0x6c7967656e657261ULL ^ chave[0], 0x7465646279746573ULL ^ chave[1]};
    // For 20 bytes this is 16: two whole words, with 4 bytes left for the closing one.
    const std::size_t inteiros = bytes.size() / 8 * 8;
    for (std::size_t i = 0; i < inteiros; i += 8)
        s.Bloco(Palavra(bytes.data() + i, 8));
    // The tail has at most 7 bytes, which leaves the top byte free for the length modulo 256. This
    // word is added even when the tail is empty.
    s.Bloco(Palavra(bytes.data() + inteiros, bytes.size() - inteiros) | (static_cast<uint64_t>(bytes.size()) << 56));
    const uint64_t primeiro = s.Final(0xee);
    s.v1 ^= 0xdd;
    for (int i = 0; i < 4; ++i)
        s.Rodada();
    return {primeiro, s.v0 ^ s.v1 ^ s.v2 ^ s.v3};
}

const ChaveSipHash& ChaveDoProcesso() {
    static const ChaveSipHash chave = [] {
        std::random_device fonte;
        ChaveSipHash k{};
        // Each draw gives 32 bits, so a 64-bit part takes two.
        for (uint64_t& parte : k)
            parte = (static_cast<uint64_t>(fonte()) << 32) | fonte();
        return k;
    }();
    return chave;
}

} // namespace base
