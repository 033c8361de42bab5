// The keyed digest against its authors' published vectors (key 00 01 ... 0f, messages 00 01 ... of each
// length), and as the row digests use it.
#include "base/siphash.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const base::ChaveSipHash kChave{0x0706050403020100ULL, 0x0f0e0d0c0b0a0908ULL};

std::string Mensagem(int tamanho) {
    std::string m;
    for (int i = 0; i < tamanho; ++i)
        m += static_cast<char>(i);
    return m;
}

// Guards the digest: the first vectors of the 128-bit output, an empty message and one byte.
TEST(SipHash128, GivesThePublishedVectors) {
    EXPECT_EQ(base::SipHash128(kChave, Mensagem(0)),
              (base::ResumoSipHash{0xe6a825ba047f81a3ULL, 0x930255c71472f66dULL}));
    EXPECT_EQ(base::SipHash128(kChave, Mensagem(1)),
              (base::ResumoSipHash{0x44af996bd8c187daULL, 0x45fc229b11597634ULL}));
}

// Guards the digest's use: texts that differ in one byte, in their length alone or in the key give other
// digests; the process's key stays one.
TEST(SipHash128, TellsTextsAndKeysApart) {
    const std::string texto = Mensagem(63);
    std::string outro = texto;
    outro[40] ^= 1;
    EXPECT_NE(base::SipHash128(kChave, texto), base::SipHash128(kChave, outro));
    EXPECT_NE(base::SipHash128(kChave, texto), base::SipHash128(kChave, texto + '\0'));
    EXPECT_NE(base::SipHash128(kChave, texto), base::SipHash128({kChave[0], kChave[1] + 1}, texto));
    EXPECT_EQ(&base::ChaveDoProcesso(), &base::ChaveDoProcesso());
    EXPECT_NE(base::ChaveDoProcesso(), (base::ChaveSipHash{0, 0}));
}

} // namespace
