// The cheque face's word-window rule: a walk over the positions of the words per line, closed by stars and a
// bracket at the second position past their end.
#include "document_printing/cheques/cheque_words.h"

#include "platform/rtl/text.h"

namespace document_printing {

namespace {

struct Walk {
    std::u32string text;
    int p; // the position after the walk
    bool closed = false;
};

// Walks from position p while p <= bound and fewer than two positions past the end of the words were met;
// at the second such position the line is closed with a star for each position up to starsTo, then ")".
Walk WalkLine(const std::u32string& words, int p, int bound, int starsTo) {
    const int w = static_cast<int>(words.size());
    Walk walk{U"", p};
    int z = 0;
    while (walk.p <= bound && z < 2) {
        if (walk.p <= w) {
            walk.text += words[walk.p - 1];
            z = 0;
        } else if (z == 0) {
            z = 1;
        } else {
            const int stars = starsTo - walk.p;
            walk.text += std::u32string(stars > 0 ? stars : 0, U'*') + U')';
            z = 2;
            walk.closed = true;
            if (stars > 0) walk.p = starsTo + 1;
        }
        ++walk.p;
    }
    return walk;
}

} // namespace

ChequeWordsLines FrameChequeWords(const std::string& words, bool withFigures, const std::string& figures) {
    const std::u32string e = rtl::ToChars(words);
    const int l = static_cast<int>(rtl::ToChars(figures).size());
    const int n1 = withFigures ? 52 - l : 55;
    const int n2 = withFigures ? 107 - l : 110;
    const std::string start = withFigures ? "(" + figures + ")(" : "(";

    const Walk first = WalkLine(e, 1, n1, n1);
    ChequeWordsLines lines{start + rtl::FromChars(first.text), ""};
    if (first.closed) {
        const int stars = (withFigures ? 111 - l : 111) - first.p;
        lines.line2 = "(" + std::string(stars > 0 ? stars : 0, '*') + ")";
    } else {
        lines.line2 = rtl::FromChars(WalkLine(e, n1 + 1, kMaxChequeWordsLength, n2).text);
    }
    return lines;
}

} // namespace document_printing
