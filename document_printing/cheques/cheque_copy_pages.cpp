// The fixed layout of a cheque copy: blank counts and widths as the continuous copy form has them.
#include "document_printing/cheques/cheque_copy_pages.h"

#include "base/text_routines.h"
#include "platform/rtl/format.h"
#include "platform/rtl/text.h"

namespace document_printing {

namespace {

// Lays out a cheque copy as plain text lines, where position on the paper comes purely from
// counting lines and blanks. Lines writes the cheque's data and then the items, calling NextPage
// when a page is full, and pads the last page. All text goes through Line into one list, so adding
// or removing a line anywhere shifts the pages that follow unless the blank counts are adjusted to
// keep 34 lines a page.
constexpr int kItemsPerPage = 14;

// Blanks on the left up to the width; a longer text is kept whole.
std::string LeftBlank(const std::string& text, int width) { return base::Espacos(width - rtl::Length(text)) + text; }

// Copy 12 on its second page gives "Copia: 12/2".
std::string CopyNumber(const ChequeCopy& copy, int page) {
    return "Copia: " + std::to_string(copy.copia) + "/" + std::to_string(page);
}

class CopyPages {
public:
    explicit CopyPages(const ChequeCopy& copy) : copy_(copy) {}

    // Call it once per object: it moves the collected lines out at the end and does not set page_
    // back to 1.
    std::vector<std::string> Lines() {
        Line(base::Espacos(46) + CopyNumber(copy_, page_));
        BankAndAgency();
        Empty(2);
        Line(base::Espacos(8) + LeftBlank(copy_.documento, 10) + base::Espacos(30) +
             rtl::FormatFloat("#,###,##0.00", copy_.valor));
        Empty(1);
        Line(base::Espacos(7) + rtl::Copy(copy_.extenso, 1, 65));
        // The amount in words is cut at a fixed place, which may fall inside a word.
        Line(base::Espacos(7) + rtl::Copy(copy_.extenso, 66, 100));
        Empty(1);
        PayeeAndRule();
        const bool onePage = copy_.itens.size() <= kItemsPerPage;
        int j = 0;
        for (const ChequeCopyItem& item : copy_.itens) {
            // The page turns when a further item arrives, not when the 14th is written, so exactly
            // 14 or 28 items leave no empty page behind.
            if (j == kItemsPerPage) {
                NextPage();
                j = 0;
            }
            Line(base::Espacos(3) + LeftBlank(item.especie, 5) + " " + LeftBlank(item.numero, 8) + " " +
                 item.razaoSocial + " " + LeftBlank(rtl::FormatFloat("#,###,##0.00", item.valorLiquido), 12));
            ++j;
        }
        // The first page has 12 lines above its items and a continuation has 13, hence 22 and 21.
        // With 20 items the last page is 13 + 6 + 15 = 34 lines.
        Empty((onePage ? 22 : 21) - j);
        return std::move(lines_);
    }

private:
    void Line(std::string text) { lines_.push_back(std::move(text)); }
    void Empty(int count) {
        for (int i = 0; i < count; ++i)
            Line("");
    }
    void BankAndAgency() {
        Line(base::Espacos(12) + rtl::Copy(copy_.nomeBanco, 1, 40));
        Line(base::Espacos(12) + copy_.agencia + base::Espacos(44) + copy_.data);
    }
    void PayeeAndRule() {
        Line(base::Espacos(29) + rtl::Copy(copy_.nominal, 1, 45));
        Line(base::Espacos(5) + std::string(69, '='));
    }
    // Closes a full page and heads the next: 12 + 14 lines plus the 8 written before the page
    // number rises make 34.
    void NextPage() {
        Empty(4);
        Line(base::Espacos(7) + "CONTINUA NA PROXIMA COPIA");
        Empty(3);
        ++page_;
        Line(base::Espacos(7) + "CONTINUACAO DA COPIA ANTERIOR" + base::Espacos(9) + CopyNumber(copy_, page_));
        BankAndAgency();
        Empty(8);
        PayeeAndRule();
    }

    // Held by reference, so the copy must outlive this object.
    const ChequeCopy& copy_;
    int page_ = 1;
    std::vector<std::string> lines_;
};

} // namespace

std::vector<std::string> ChequeCopyLines(const ChequeCopy& copy) { return CopyPages(copy).Lines(); }

} // namespace document_printing
