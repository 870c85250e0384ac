#pragma once

#include "common/views/ViewBase.h"

namespace kestrova {

class ActivePlayerModel;

/// The bar above the lobby and the table: the user's picture and figures, the way to the cashier and the options menu.
class HeaderView final : public ViewBase {
public:
    explicit HeaderView(Ref<ActivePlayerModel> model);

    /// Offers the entries and buttons of the screen that is shown.
    void setMenuButtons();
    void switchHeaderMode(std::string_view mode);
    /// Takes the picture away until the next login brings another.
    void removeUserImage();
    /// Asks first when the user is in a running round.
    void doLeaveTable();

    /// The place of the balance, on the front layer as well as in the bar.
    Point chipAnimEndPoint() const;
    /// The lower edge of the bar, in the stage's pixels.
    double barBottom() const;

protected:
    void onAdded() override;

private:
    void layOut();
    void subscribe();
    void refreshFigures();
    void showUserImage();
    void clearUserImage();
    void onBuyChipsButtonClicked();

    void fillMenu();
    void addMenuEntry(const std::string& entry, Callback action);
    bool menuOpen() const;
    void toggleMenu();
    void closeMenu();
    void slideMenu(double y);

    const Ref<ActivePlayerModel> _user;
    const Ref<Clip> _mc;
    Handle _pictureLoad;
    Handle _menuSlide;
};

} // namespace kestrova
