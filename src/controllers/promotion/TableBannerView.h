#pragma once

#include "controllers/promotion/BannerView.h"

namespace kestrova {

/// The banner on the table, at the place that the table view gives it.
class TableBannerView final : public BannerView {
public:
    TableBannerView() : BannerView("tableBanner") {}

private:
    void place(const MarketingMaterial& material) override;
};

} // namespace kestrova
