#pragma once

namespace kestrova::host {

class WebServer;

/// Serves the rules of materials/rules.json and what they show. A returning user gets a lobby banner and the day's
/// offer, a game that leaves too few chips to play brings the other banners, and the third win a picture.
void serveSamplePromotions(WebServer& web);

} // namespace kestrova::host
