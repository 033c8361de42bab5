// A sub-detail band (a sub-report): after each record of the report's detail, prints once for each record
// of its own dataset, between its own header and footer bands.
#pragma once

#include "platform/report/band.h"

namespace db {
class TDataSet;
}

namespace report {

class TQRSubDetail : public TQRCustomBand {
    VALMO_COMPONENT_CLASS(TQRSubDetail)
public:
    explicit TQRSubDetail(rtl::TComponent* owner);
    db::TDataSet* DataSet() const { return dataSet_; }
    void SetDataSet(db::TDataSet* dataSet);
    TQRCustomBand* HeaderBand() const { return header_; }
    void SetHeaderBand(TQRCustomBand* band);
    TQRCustomBand* FooterBand() const { return footer_; }
    void SetFooterBand(TQRCustomBand* band);
    // Without records: the header and footer all the same, or nothing of the sub-detail.
    bool PrintIfEmpty = true;

protected:
    void Notification(rtl::TComponent* component, rtl::TOperation operation) override;

private:
    db::TDataSet* dataSet_ = nullptr;
    TQRCustomBand* header_ = nullptr;
    TQRCustomBand* footer_ = nullptr;
};

} // namespace report
