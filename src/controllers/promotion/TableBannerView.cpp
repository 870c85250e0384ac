#include "controllers/promotion/TableBannerView.h"

#include "common/promotion/MarketingMaterial.h"

namespace kestrova {

/// The holder takes every touch, except from a three-offer, whose controls could not be answered otherwise.
void TableBannerView::place(const MarketingMaterial& material) {
    mouseChildren = material.isThreeOfferType();
}

} // namespace kestrova
