/*
 * Shows one clip that holds every backdrop as a named frame, so switching screens only moves it to
 * another frame.
 */
#include "views/BackgroundView.h"

#include "models/AssetsModel.h"
#include "models/LobbyModel.h"
#include "views/Screen.h"

namespace kestrova {

BackgroundView::BackgroundView(const Ref<LobbyModel>& lobbyModel)
    : ViewBase(lobbyModel), _mc(AssetsModel::Background_mc.create()) {}

void BackgroundView::onCreated() {
    addChild(_mc);
    // The larger scale lets the picture run over the edges instead of leaving bars.
    Screen::place(*_mc, Screen::coverScale());
}

void BackgroundView::switchBG(std::string_view viewName) {
    _mc->gotoAndStop(viewName);
}

} // namespace kestrova
