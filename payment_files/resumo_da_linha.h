// A dataset's row as a keyed 128-bit digest of its values (base::SipHash128 under the process's key): equal
// rows give equal digests, and no one who lacks the key can make two different rows give one.
#pragma once

#include "base/siphash.h"
#include "platform/db/dataset.h"

#include <cstddef>
#include <string>
#include <vector>

namespace payment_files {

using ResumoDaLinha = base::ResumoSipHash;

struct HashDoResumo {
    std::size_t operator()(const ResumoDaLinha& r) const { return static_cast<std::size_t>(r[0]); }
};

// Where ResumeLinha reads a row; a loop passes one for every row, so that its room is kept.
struct LeituraDaLinha {
    std::vector<db::ValueView> valores;
    std::string bytes; // only its start is the row's: never shrunk
};

// The digest of the row's columns in order, each its kind and its exact number or text.
ResumoDaLinha ResumeLinha(db::TDataSet& dados, int row, LeituraDaLinha& leitura);

} // namespace payment_files
