/*
 * Fetches a material's file as soon as the object is made, and settles in the state loaded or
 * failed. The constructor hands the loader two callbacks: show measures the content, puts it into
 * the frame and binds the offer controls, while fail logs the reason and leaves the frame empty.
 * Content that show rejects ends in fail too.
 */
#include "common/promotion/MarketingMaterial.h"

#include "common/Consts.h"
#include "common/promotion/PromotionsConsts.h"
#include "common/utils/KSTrace.h"
#include "common/utils/Loader_U.h"
#include "platform/display/Clip.h"
#include "platform/net/Url.h"

namespace kestrova {
namespace {

/// Takes touches only within its bounds, so that no part of a clip can reach out and cover the screen.
class Frame final : public Container {
protected:
    Hit hitContent(Point local) override {
        return localBounds().contains(local) ? Container::hitContent(local) : Hit{};
    }
};

} // namespace

// The record has been moved from by the time url is built, so source here is the inherited field.
MarketingMaterial::MarketingMaterial(const std::string& path, MaterialRecord record)
    : MaterialRecord(std::move(record)), url(path + source), image(make<Frame>()) {
    // Checked on the joined text, because a source without its leading separator could run on into
    // the host name.
    if (Url::sameOrigin(path, url))
        _load = Loader_U::load(
            url, [this](const LoadedContent& file) { show(file.content); }, {},
            [this](const std::string& reason) { fail(reason); });
    else
        fail("its address is not on the materials host");
}

bool MarketingMaterial::isThreeOfferType() const {
    return actionId == PromotionsConsts::ACTION_OPEN_CASHIER_OFFER &&
           Str::split(actionParam, ',').size() >= ThreeOffer::CHOICES;
}

Ref<Clip> MarketingMaterial::clip() const {
    return std::dynamic_pointer_cast<Clip>(image->getChildAt(0));
}

void MarketingMaterial::show(const Ref<DisplayObject>& content) {
    // Mapped through the content's own matrix, so that its scale counts: 400 pixels at double
    // scale are 800 wide.
    const Rect bounds = content->matrix().map(content->localBounds());
    if (bounds.empty() || bounds.width > Consts::APP_WIDTH || bounds.height > Consts::APP_HEIGTH)
        return fail("it is empty, or larger than the screen");
    image->fixedBounds = bounds;
    image->addChild(content);
    // clip() looks at the frame's first child, so this has to follow addChild.
    threeOffer.bind(clip());
    _state = State::loaded;
}

void MarketingMaterial::fail(std::string_view reason) {
    KSTrace::trace(this, KSTrace::DEBUG_LOG_GORUP_ID, "material", id, "is not shown:", reason);
    _state = State::failed;
}

} // namespace kestrova
