// Report bands: a strip of the page of one type (title, headers, detail, group header and footer, summary,
// page footer) holding printable elements, with a before-print event that can hide it or change them.
#pragma once

#include "platform/report/printable.h"

#include <functional>
#include <string>
#include <vector>

namespace report {

class TQuickRep;

// Sender and PrintBand: clearing PrintBand leaves the band out this time.
using TQRBandBeforePrintEvent = std::function<void(rtl::TComponent* sender, bool& printBand)>;

class TQRCustomBand : public rtl::TComponent {
    VALMO_COMPONENT_CLASS(TQRCustomBand)
public:
    explicit TQRCustomBand(rtl::TComponent* owner);
    // Frees the elements on it, as a parent control frees its children.
    ~TQRCustomBand() override;

    TQuickRep* Parent() const { return parent_; }
    void SetParent(TQuickRep* report);
    void SetParentComponent(rtl::TComponent* parent) override;

    TQRBandType BandType = TQRBandType::rbDetail;
    int Height = 40;
    bool Enabled = true;
    TColor Color = clWhite;
    TQRFrame Frame;
    TQRFont& Font() { return font_; }
    bool ParentFont = true;
    print::Font EffectiveFont() const;
    TQRBandBeforePrintEvent BeforePrint;

    // The width of the report's page between its margins (0 off a report).
    int Width() const;
    const std::vector<TQRPrintable*>& Printables() const { return printables_; }

    // Creates an element on the band, 10 units to the right of the right edge of those already on it.
    template <typename T> T* AddPrintable() {
        const int left = RightEdge() + 10;
        T* element = new T(this); // owned by the band
        element->SetParent(this);
        element->Left = left;
        return element;
    }

private:
    friend class TQRPrintable;
    void InsertPrintable(TQRPrintable* element) { printables_.push_back(element); }
    void RemovePrintable(TQRPrintable* element);
    int RightEdge() const;

    TQuickRep* parent_ = nullptr;
    std::vector<TQRPrintable*> printables_;
    TQRFont font_;
};

// Points a band reference of the component at the band, marking the band's type and asking to be told
// when it is freed.
void LinkBand(rtl::TComponent& self, TQRCustomBand*& slot, TQRCustomBand* band, TQRBandType type);
// The referenced component as a band; raises naming the component's property when it is none.
TQRCustomBand* AsBand(const rtl::TComponent& self, rtl::TComponent* reference, const char* property);

class TQRBand : public TQRCustomBand {
    VALMO_COMPONENT_CLASS(TQRBand)
public:
    explicit TQRBand(rtl::TComponent* owner) : TQRCustomBand(owner) {}
};

// A group header: prints when the value of Expression (a field of the report's dataset) changes, and its
// FooterBand after the group's last record.
class TQRGroup : public TQRCustomBand {
    VALMO_COMPONENT_CLASS(TQRGroup)
public:
    explicit TQRGroup(rtl::TComponent* owner);
    std::string Expression;
    TQRCustomBand* FooterBand() const { return footer_; }
    void SetFooterBand(TQRCustomBand* band);

protected:
    void Notification(rtl::TComponent* component, rtl::TOperation operation) override;

private:
    TQRCustomBand* footer_ = nullptr;
};

} // namespace report
