#pragma once

#include "models/CashierOffer.h"
#include "views/windows/Window.h"

namespace kestrova {

/// The list of chip offers, each with a button that buys it.
class CashierWindow final : public Window {
public:
    using Buy = std::function<void(const CashierOffer&)>;

    CashierWindow();

    /// Shows as many of the first offers as there are rows. The window closes once `buy` has been called.
    void showOffers(const std::vector<CashierOffer>& offers, std::string_view langId, const Buy& buy);
    /// Hides the window until the picture has replaced its own background, or has failed to load.
    void loadBackground(const std::string& url);

private:
    void replaceBackground(const Ref<DisplayObject>& picture);

    Handle _cashierBGLoader;
};

} // namespace kestrova
