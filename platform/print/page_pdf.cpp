// PDF rendering of pages: one cairo PDF surface, drawn in screen units scaled to points.
#include "platform/print/page_pdf.h"

#include "platform/rtl/exceptions.h"
#include "platform/rtl/file_placing.h"
#include "platform/rtl/text.h"

#include <cairo-pdf.h>
#include <cairo.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <unistd.h>

namespace print {

namespace {

// At 72 points and 96 units to the inch the factor is 0.75, so an A4 width of about 794 units
// becomes about 595 points.
constexpr double kPointsPerUnit = 72.0 / kUnitsPerInch;

struct SurfaceFree {
    void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
struct ContextFree {
    void operator()(cairo_t* c) const { cairo_destroy(c); }
};
using Surface = std::unique_ptr<cairo_surface_t, SurfaceFree>;
using Context = std::unique_ptr<cairo_t, ContextFree>;

void SetColour(cairo_t* cr, Colour c) {
    cairo_set_source_rgb(cr, ((c >> 16) & 0xFF) / 255.0, ((c >> 8) & 0xFF) / 255.0, (c & 0xFF) / 255.0);
}

// The part of a clipped text that the box shows whole, on the side it is aligned to, so that the file holds
// no glyph that the clip hides.
std::string ShownPart(cairo_t* cr, const TextItem& t, double condense) {
    // Cutting a u32string drops whole code points, so no UTF-8 sequence is split.
    std::u32string chars = rtl::ToChars(t.text);
    const auto advance = [cr](const std::u32string& part) {
        cairo_text_extents_t e;
        cairo_text_extents(cr, rtl::FromChars(part).c_str(), &e);
        return e.x_advance;
    };
    bool fromEnd = t.alignment == Alignment::Right;
    // The width is compared after condensing, with half a unit of tolerance for rounding. For a
    // box of 100 and a condense of 0.5, characters go until the plain advance is at most 201; a
    // box too narrow for one character leaves an empty text.
    while (!chars.empty() && advance(chars) * condense > t.box.width + 0.5) {
        if (fromEnd) chars.erase(0, 1); else chars.pop_back();
        // Centred text loses characters from alternate ends, the last one first: "ABCDE" becomes
        // "ABCD", then "BCD".
        if (t.alignment == Alignment::Center) fromEnd = !fromEnd;
    }
    return rtl::FromChars(chars);
}

// The font and size must be set before anything is measured, because ShownPart and both extents
// calls measure with the context's current font.
void Draw(cairo_t* cr, const TextItem& t) {
    cairo_save(cr);
    if (t.clip) {
        cairo_rectangle(cr, t.box.left, t.box.top, t.box.width, t.box.height);
        cairo_clip(cr);
    }
    cairo_select_font_face(cr, t.font.name.c_str(), t.font.italic ? CAIRO_FONT_SLANT_ITALIC : CAIRO_FONT_SLANT_NORMAL,
                           t.font.bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    // A 10 point font is 13.33 units here; the page scale of 0.75 brings it back to 10 points on
    // paper.
    cairo_set_font_size(cr, t.font.size / 72.0 * kUnitsPerInch);
    cairo_font_extents_t font;
    cairo_font_extents(cr, &font);
    cairo_text_extents_t extents;
    cairo_text_extents(cr, t.text.c_str(), &extents);
    // Text is narrowed but not widened: measured 90 against an advance of 100 gives 0.9, while an
    // advance of 80 stays at 1.
    const double condense =
        t.measured > 0 && extents.x_advance > t.measured ? t.measured / extents.x_advance : 1.0;
    const std::string text = t.clip ? ShownPart(cr, t, condense) : t.text;
    // The cut text is narrower, so right and centre alignment and the underline need its own
    // advance.
    if (t.clip) cairo_text_extents(cr, text.c_str(), &extents);
    const double advance = extents.x_advance * condense;
    double x = t.box.left;
    if (t.alignment == Alignment::Right) x = t.box.Right() - advance;
    if (t.alignment == Alignment::Center) x = t.box.left + (t.box.width - advance) / 2;
    const double baseline = t.box.top + font.ascent;
    SetColour(cr, t.font.colour);
    // The inner save confines the condensing to the glyphs. The underline comes after the restore
    // because its length, advance, is already condensed and would otherwise shrink twice.
    cairo_save(cr);
    cairo_translate(cr, x, baseline);
    cairo_scale(cr, condense, 1);
    cairo_move_to(cr, 0, 0);
    cairo_show_text(cr, text.c_str());
    cairo_restore(cr);
    if (t.font.underline) {
        cairo_set_line_width(cr, std::max(1.0, t.font.size / 12));
        cairo_move_to(cr, x, baseline + font.descent / 2);
        cairo_line_to(cr, x + advance, baseline + font.descent / 2);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
}

void Draw(cairo_t* cr, const LineItem& l) {
    SetColour(cr, l.colour);
    cairo_set_line_width(cr, l.width);
    cairo_move_to(cr, l.x1, l.y1);
    cairo_line_to(cr, l.x2, l.y2);
    cairo_stroke(cr);
}

void Draw(cairo_t* cr, const RectItem& r) {
    cairo_rectangle(cr, r.box.left, r.box.top, r.box.width, r.box.height);
    if (r.filled) {
        SetColour(cr, r.fill);
        // The preserving fill keeps the rectangle's path for the outline below.
        cairo_fill_preserve(cr);
    }
    if (r.penWidth > 0) {
        SetColour(cr, r.pen);
        cairo_set_line_width(cr, r.penWidth);
        cairo_stroke(cr);
    }
    // Without a pen the path is still pending, and cairo_save does not set paths aside, so it
    // would join the next item's path.
    cairo_new_path(cr);
}

struct PngReader {
    const std::string& bytes;
    size_t at = 0;
    static cairo_status_t Read(void* closure, unsigned char* data, unsigned int length) {
        auto* r = static_cast<PngReader*>(closure);
        // A short read is an error because cairo needs the full length it asks for. As at never
        // passes the size, the subtraction cannot wrap.
        if (r->bytes.size() - r->at < length) return CAIRO_STATUS_READ_ERROR;
        std::memcpy(data, r->bytes.data() + r->at, length);
        r->at += length;
        return CAIRO_STATUS_SUCCESS;
    }
};

void Draw(cairo_t* cr, const ImageItem& image) {
    PngReader reader{image.png};
    Surface picture(cairo_image_surface_create_from_png_stream(&PngReader::Read, &reader));
    if (cairo_surface_status(picture.get()) != CAIRO_STATUS_SUCCESS)
        throw rtl::Exception("The picture cannot be read as a PNG image");
    const int w = cairo_image_surface_get_width(picture.get());
    const int h = cairo_image_surface_get_height(picture.get());
    // This also keeps the stretch below from dividing by zero.
    if (w == 0 || h == 0) return;
    cairo_save(cr);
    cairo_rectangle(cr, image.box.left, image.box.top, image.box.width, image.box.height);
    cairo_clip(cr);
    cairo_translate(cr, image.box.left, image.box.top);
    // A picture 200 pixels wide in a box of 100 units is scaled by 0.5; unstretched, one pixel
    // covers one unit.
    if (image.stretch) cairo_scale(cr, image.box.width / w, image.box.height / h);
    cairo_set_source_surface(cr, picture.get(), 0, 0);
    cairo_paint(cr);
    cairo_restore(cr);
}

// The PDF file, written through checked writes under a working name beside its place and renamed into place
// once whole, so that no cut PDF is ever under its name: the first failed write's errno is kept for the
// message.
class PdfFile {
public:
    explicit PdfFile(const std::string& path) : path_(path) {
        const std::filesystem::path place(path);
        // The working file is made in the target's own folder so that the later rename stays
        // within one file system; a bare file name means the current folder.
        const std::string folder = place.parent_path().empty() ? "." : place.parent_path().string();
        const int fd = rtl::CreateWorkingFile(folder, place.filename().string(), working_);
        file_ = fd == -1 ? nullptr : fdopen(fd, "wb");
        if (!file_) {
            // The cleanup calls may change errno, so it is saved first. The cleanup has to happen
            // here, since a constructor that throws gets no destructor call.
            const int error = errno;
            if (fd != -1) {
                close(fd);
                std::remove(working_.c_str());
            }
            errno = error;
            Fail();
        }
    }
    ~PdfFile() {
        if (file_) Discard();
    }
    static cairo_status_t Write(void* closure, const unsigned char* data, unsigned int length) {
        auto* self = static_cast<PdfFile*>(closure);
        // After the first failure nothing more is written, so the first reason survives. EIO
        // stands in for a zero errno, which would otherwise look like success.
        if (self->error_ == 0 && std::fwrite(data, 1, length, self->file_) != length) self->error_ = errno ? errno : EIO;
        return self->error_ ? CAIRO_STATUS_WRITE_ERROR : CAIRO_STATUS_SUCCESS;
    }
    // Closes the file and gives it its name (replacing a file of that name); a write that failed, now or
    // before, or a rename that failed, removes what was written and raises.
    void Close() {
        // Closing flushes buffered bytes, so a full disk may show up only here. Clearing file_
        // before Fail can throw keeps the destructor from closing it again.
        const int closed = std::fclose(file_);
        file_ = nullptr;
        if (error_ == 0 && closed != 0) error_ = errno;
        if (error_ == 0 && std::rename(working_.c_str(), path_.c_str()) != 0) error_ = errno;
        if (error_ != 0) {
            std::remove(working_.c_str());
            errno = error_;
            Fail();
        }
    }
    // Removes the file that a failure left unfinished.
    void Discard() {
        std::fclose(file_);
        file_ = nullptr;
        std::remove(working_.c_str());
    }

    const std::string& Path() const { return path_; }

private:
    [[noreturn]] void Fail() const {
        // Callers set errno just before the call; it is copied before building the message can
        // change it.
        const int code = errno;
        throw rtl::EInOutError("Cannot write the PDF file " + path_ + ": " + std::strerror(code), code);
    }
    std::string path_;
    std::string working_;
    FILE* file_ = nullptr;
    int error_ = 0;
};

// Needs at least one page, which WritePdf checks, and a file that is still open, because cairo
// calls PdfFile::Write while drawing and finishing.
void DrawPages(const PageSet& pages, PdfFile& file) {
    const Page& first = pages.pages.front();
    Surface surface(cairo_pdf_surface_create_for_stream(&PdfFile::Write, &file, first.width * kPointsPerUnit,
                                                        first.height * kPointsPerUnit));
    if (!pages.title.empty())
        cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_TITLE, pages.title.c_str());
    Context cr(cairo_create(surface.get()));
    for (const Page& page : pages.pages) {
        // The size must be set before anything is drawn on the page.
        cairo_pdf_surface_set_size(surface.get(), page.width * kPointsPerUnit, page.height * kPointsPerUnit);
        // Without the save and restore the scale would build up, and a second page would be drawn
        // at 0.5625 instead of 0.75.
        cairo_save(cr.get());
        cairo_scale(cr.get(), kPointsPerUnit, kPointsPerUnit);
        for (const Item& item : page.items)
            std::visit([&](const auto& i) { Draw(cr.get(), i); }, item);
        cairo_restore(cr.get());
        cairo_show_page(cr.get());
    }
    cr.reset();
    // Finishing sends the rest of the document through Write, so it must come before
    // PdfFile::Close.
    cairo_surface_finish(surface.get());
    // A failed write is the file's to report, with its reason.
    const cairo_status_t status = cairo_surface_status(surface.get());
    // A write error passes here because Close finds error_ set and raises it with the system's
    // reason.
    if (status != CAIRO_STATUS_SUCCESS && status != CAIRO_STATUS_WRITE_ERROR)
        throw rtl::EInOutError("Cannot write the PDF file " + file.Path() + ": " + cairo_status_to_string(status));
}

} // namespace

void WritePdf(const PageSet& pages, const std::string& path) {
    if (pages.pages.empty()) throw rtl::Exception("There is no page to write to " + path);
    PdfFile file(path);
    try {
        DrawPages(pages, file);
    } catch (...) {
        file.Discard();
        throw;
    }
    // Close stays outside the try block: it cleans up after itself and leaves file_ null, which
    // Discard must not be given.
    file.Close();
}

} // namespace print
