// Printouts ask the user-interface driver: the printer set-up as a set-up dialog, previews as pages it can
// read as text or save as PDF. Installed as the print layer's default while the platform is loaded.
#include "platform/print/page_pdf.h"
#include "platform/print/page_text.h"
#include "platform/print/print_driver.h"
#include "platform/ui/driver.h"

#include <memory>

namespace ui {

namespace {

class UiPrintDriver : public print::PrintDriver {
public:
    UiPrintDriver() { print::SetDefaultPrintDriver(this); }
    ~UiPrintDriver() override { print::SetDefaultPrintDriver(nullptr); }

    bool PrinterSetup() override {
        PrintRequest request;
        request.kind = PrintRequest::Kind::PrinterSetup;
        return CurrentDriver().PrintDialog(request);
    }

    void Preview(const print::PageSet& pages) override {
        // The request keeps its own copy: a driver may read it after the report is gone.
        const auto copy = std::make_shared<const print::PageSet>(pages);
        PreviewRequest request;
        request.title = pages.title;
        request.pageCount = static_cast<int>(pages.pages.size());
        request.pageText = [copy](int page) { return print::PageText(copy->pages.at(page - 1)); };
        request.savePdf = [copy](const std::string& path) { print::WritePdf(*copy, path); };
        CurrentDriver().Preview(request);
    }

    void Warn(const std::string& text) override {
        MessageRequest box;
        box.type = TMsgDlgType::mtWarning;
        box.text = text;
        CurrentDriver().MessageBox(box);
    }
};

UiPrintDriver bridge;

} // namespace

} // namespace ui
