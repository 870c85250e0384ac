#pragma once

#include "common/promotion/ThreeOffer.h"
#include "platform/data/Json.h"
#include "platform/display/Container.h"

namespace kestrova {

/// What the rules say about a material.
struct MaterialRecord {
    int id = 0;
    std::string mime_type;
    /// One of `PromotionsConsts::ACTION_*`.
    int actionId = 0;
    /// For a banner, one of `PromotionsConsts::MATIRIAL_LOCATION_*`.
    std::string location;
    Json style;
    /// For an offer, the service's package ids, separated by commas.
    std::string actionParam;
    /// What follows the materials' base address, beginning with the separator.
    std::string source;
    /// The end of the offer in seconds since 1970; 0 for none.
    double expired_date = 0;
    /// For an offer, the store's product ids, separated by commas.
    std::string externalParam;
};

/// A picture or a clip from the materials host, with the action that a tap on it runs. It loads itself when made.
class MarketingMaterial : public EventDispatcher, public MaterialRecord {
public:
    MarketingMaterial(const std::string& path, MaterialRecord record);

    /// In the material's own pixels, as its style gives it.
    int width() const { return style["width"].integer(); }
    bool isPicture() const { return mime_type.find("image") != std::string::npos; }
    bool isCountDownType() const { return expired_date > 0; }
    bool isThreeOfferType() const;

    bool loaded() const { return _state == State::loaded; }
    /// The file cannot be had or shown, and is not asked for again.
    bool failed() const { return _state == State::failed; }
    /// The loaded clip; null for a picture and before the file has arrived.
    Ref<Clip> clip() const;

    const std::string url;
    /// Receives the loaded content.
    const Ref<Container> image;
    ThreeOffer threeOffer;

private:
    enum class State { loading, loaded, failed };

    void show(const Ref<DisplayObject>& content);
    void fail(std::string_view reason);

    State _state = State::loading;
    Handle _load;
};

} // namespace kestrova
