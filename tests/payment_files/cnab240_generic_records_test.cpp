// Every record table of the generic CNAB 240 file covers its 240 characters with no gap and no overlap.
#include "payment_files/cnab240_generic_records.h"

#include <gtest/gtest.h>

namespace {

using namespace payment_files;

// The generic record object stays default-constructed, with no query assigned, so each layout
// function must be able to build its positions without reading payment data. Segment N appears
// three times because its table is chosen by the code passed in: "16", "17" or "18".
TEST(Cnab240GenericRecords, EveryTableCoversItsLine) {
    const Cnab240Generico c;
    const struct {
        const char* name;
        RecordLayout layout;
    } tables[] = {
        {"file header", HeaderArquivoGenerico(c)},
        {"batch header", HeaderLoteGenerico(c)},
        {"segment A", SegmentoAGenerico(c)},
        {"segment B", SegmentoBGenerico(c)},
        {"segment J", SegmentoJGenerico(c)},
        {"segment J-52", SegmentoJ52Generico(c)},
        {"segment O", SegmentoOGenerico(c)},
        {"segment W", SegmentoWGenerico(c)},
        {"segment N DARF", SegmentoNGenerico(c, "16")},
        {"segment N GPS", SegmentoNGenerico(c, "17")},
        {"segment N DARF Simples", SegmentoNGenerico(c, "18")},
        {"batch trailer", TrailerLoteGenerico(c)},
        {"file trailer", TrailerArquivoGenerico(c)},
    };
    // An empty string means full coverage; EXPECT lets the loop go on, so one run names each
    // faulty table.
    for (const auto& t : tables)
        EXPECT_EQ(CoverageProblem(t.layout, 240), "") << t.name;
}

} // namespace
