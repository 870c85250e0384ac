/*
 * Fills the rows of the cashier clip from a list of offers and wires their buy buttons. The base,
 * bonus and total of a row are worked out from the price and the amount of its offer. A background
 * picture can be loaded as well, and the window is hidden until that load has ended one way or the
 * other.
 */
#include "views/windows/CashierWindow.h"

#include "common/utils/Loader_U.h"
#include "common/utils/Str.h"
#include "common/utils/Utils.h"
#include "models/AssetsModel.h"
#include "platform/display/TextField.h"

#include <algorithm>
#include <cmath>

namespace kestrova {
namespace {

constexpr double WINDOW_Y = 240;
constexpr std::size_t ROW_COUNT = 6;
constexpr double CHIPS_PER_DOLLAR = 300;

/// What the offer gives beyond its base, in per cent with at most one decimal.
std::string bonusText(double amount, double base) {
    // Without a base there is no ratio to show, and the division below would fail.
    if (base == 0)
        return "";
    // Rounds to a tenth of a per cent: 1700 chips on a base of 1500 are 133 per mille, shown as
    // 13.3%.
    const double perMille = std::floor((amount - base) * 1000 / base + 0.5);
    return Str::of(perMille / 10) + '%';
}

/// "$5", "$4.99", "$4.50".
std::string priceText(double cost) {
    // Rounding comes before the cut to an int, because 19.99 * 100 falls just below 1999 in
    // floating point. A negative cost counts as 0.
    const int cents = Number::integer(std::round(std::max(cost, 0.0) * 100));
    const std::string dollars = '$' + Str::of(cents / 100);
    return cents % 100 == 0 ? dollars : dollars + '.' + Str::padFront(Str::of(cents % 100), "0", 2);
}

void fillRow(Clip& row, const CashierOffer& offer, std::string_view langId) {
    const double base = offer.price * CHIPS_PER_DOLLAR;
    const double amount = Number::real(offer.amount);
    row.gotoAndStop("offer");
    row.label("baseAmount_txt")->setText(Utils::convertToSeperatedNumber(base, langId, false));
    row.label("bonus_txt")->setText(bonusText(amount, base));
    row.label("totalAmout_txt")->setText(Utils::convertToSeperatedNumber(amount, langId, false));
    row.label("price_txt")->setText(priceText(offer.cost));
}

} // namespace

CashierWindow::CashierWindow() : Window(AssetsModel::CashierWindow_mc.name, WINDOW_Y) {
    onTap("close_btn", {this, &Window::closeWindow});
}

void CashierWindow::showOffers(const std::vector<CashierOffer>& offers, std::string_view langId, const Buy& buy) {
    // Rows beyond the last offer are left as the skin draws them.
    for (std::size_t index = 0; index < std::min(offers.size(), ROW_COUNT); ++index) {
        const std::string row = "row_" + Str::of(index);
        fillRow(*_mc->clip(row), offers[index], langId);
        // The handler holds its own copies of the offer and of `buy`, as the references passed in
        // may be gone by the time of the tap.
        onTap(row + ".buy_btn", [this, buy, offer = offers[index]] {
            buy(offer);
            closeWindow();
        });
    }
}

void CashierWindow::loadBackground(const std::string& url) {
    setVisible(false);
    const auto showWith = [this](const LoadedContent& loaded) {
        // Content without pixels leaves the skin's background in place, but the window must still
        // become visible.
        if (loaded.pixels)
            replaceBackground(loaded.content);
        setVisible(true);
    };
    _cashierBGLoader = Loader_U::load(url, showWith, {}, [this](const std::string&) { setVisible(true); });
}

void CashierWindow::replaceBackground(const Ref<DisplayObject>& picture) {
    const Ref<Clip> holder = _mc->clip("bg_mc");
    // The area is measured while the old background is still inside the holder, since its size
    // sets that of the new one.
    const Rect area = holder->localBounds();
    holder->removeChildAt(0);
    holder->addChild(picture);
    // The larger ratio makes the picture cover the area: one of 200 by 100 in an area of 400 by
    // 300 is scaled by 3, not 2, and overhangs at both sides. The centring has to follow the
    // scaling.
    picture->setScale(std::max(area.width / picture->width(), area.height / picture->height()));
    picture->setPosition(area.center() - Point{picture->width() / 2, picture->height() / 2});
}

} // namespace kestrova
