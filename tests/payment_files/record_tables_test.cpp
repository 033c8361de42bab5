// Every record table of the library, writers' and readers' alike, fits its line: a record written covers
// its width with no gap and no overlap, and its literals fit their positions; the positions a reader cuts
// lie within its line.
#include "base/record_layout.h"

#include <gtest/gtest.h>

#include <set>

namespace {

TEST(RecordTables, EveryTableOfTheLibraryFitsItsLine) {
    std::set<std::string> names;
    for (const base::LayoutTable* table : base::RegisteredLayouts()) {
        EXPECT_EQ(base::LayoutProblem(*table), "") << table->name;
        EXPECT_TRUE(names.insert(table->name).second) << table->name << " is registered twice";
    }
    // The tables register as the library loads: a few of each side show that they did.
    for (const char* name : {"CNAB 240 genérico, segmento A", "CNAB 240 genérico, trailer de arquivo",
                             "CNAB 240 retorno, segmento A", "CNAB 240 retorno, campos de toda linha"})
        EXPECT_TRUE(names.contains(name)) << name;
}

} // namespace
