// The CNPJ and CPF masks of the duplicatas: the digits kept, zeros on the left, the text replaced too.
#include "document_printing/duplicatas/formata_documento.h"

#include "platform/rtl/exceptions.h"

#include <gtest/gtest.h>

namespace {

TEST(FormataDocumento, MasksTheDigitsAndReplacesTheText) {
    struct Case {
        std::string texto, cnpj, cpf;
    };
    const Case cases[] = {
        {"1", "00.000.000/0000-01", "000.000.000-01"},
        // A longer number keeps its first digits in the mask.
        {"11.444.777/0001-61", "11.444.777/0001-61", "114.447.770-00"},
        {"529.982.247-25", "00.052.998/2247-25", "529.982.247-25"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.texto);
        std::string cnpj = c.texto, cpf = c.texto;
        EXPECT_EQ(document_printing::FormataCNPJ(cnpj), c.cnpj);
        EXPECT_EQ(cnpj, c.cnpj);
        EXPECT_EQ(document_printing::FormataCPF(cpf), c.cpf);
        EXPECT_EQ(cpf, c.cpf);
    }
}

TEST(FormataDocumento, ATextWithoutDigitsFailsToConvert) {
    std::string texto = "ISENTO";
    try {
        document_printing::FormataCPF(texto);
        FAIL() << "no error";
    } catch (const rtl::Exception& e) {
        EXPECT_EQ(e.Message(), "'' is not a valid integer value");
    }
    EXPECT_EQ(texto, "ISENTO");
}

} // namespace
