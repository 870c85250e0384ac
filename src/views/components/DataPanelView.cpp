/*
 * Fills a seat's plate from its player and swaps name and points for a pass label for 1.5 seconds.
 * show() is the one full redraw: it serves callers, changes of the text map and the end of the
 * pass timer, and it brings the name back. It reads the seat afresh each time, so a player who
 * leaves during the pass leaves a hidden plate.
 */
#include "views/components/DataPanelView.h"

#include "common/utils/TextMap.h"
#include "controllers/DataPanelController.h"
#include "core/Manager.h"
#include "core/ManagerModel.h"
#include "models/TableModel.h"
#include "platform/display/Button.h"
#include "platform/display/TextField.h"
#include "platform/input/PointerEvent.h"
#include "platform/time/Clock.h"

#include <algorithm>

namespace kestrova {
namespace {
constexpr Millis PASS_TIME = 1500ms;
}

DataPanelView::DataPanelView(Ref<Clip> panel, Ref<SeatModel> seat, DataPanelController& controller)
    : ViewBase(seat), txtName(panel->label("txtName")), _seat(std::move(seat)), _mc(std::move(panel)) {
    const Ref<Clip> profile = _mc->clip("profile_mc");
    profile->buttonMode = true;
    listeners.add({&controller, &DataPanelController::openProfile}, *profile, PointerEvent::CLICK);
    listeners.add({&controller, &DataPanelController::openGiftshop}, *_mc->button("gift_shop_btn"),
                  PointerEvent::CLICK);
    // The points line is built from a text of the map, so new texts need a redraw.
    listeners.add({this, &DataPanelView::show}, Manager::dispatcher(), Consts::TEXT_MAP_UPDATE);
    _mc->setVisible(false);
}

void DataPanelView::show() {
    const Ref<PlayerModel>& player = _seat->player();
    _mc->setVisible(player != nullptr);
    if (!player)
        return;
    const bool tournamentPoints = Manager::M().tableModel->tableMode == Consts::MODE_MULTI;
    // Any redraw ends the pass indicator, even before its time is up.
    showPassed(false);
    txtName->setText(player->name);
    const std::string points = std::to_string(player->points());
    // Tournament points stand as a bare number; other tables put them into a text.
    _mc->label("txtBuyin")
        ->setText(tournamentPoints ? points : Manager::M().textMap->getTokenizedText("seatPoints_lbl", {points}));
    // A negative count is shown as 0.
    _mc->label("cards_number_txt")->setText(std::to_string(std::max(player->numberOfCards(), 0)));
    showRankIcon();
}

void DataPanelView::showRankIcon() {
    const Ref<Clip> icon = _mc->clip("rank_icon_mc");
    // Ranks count from 0 and frames from 1: rank 3 in a clip of ten frames shows frame 4.
    if (const Ref<PlayerModel>& player = _seat->player())
        icon->gotoAndStop(std::min(player->rank(), icon->totalFrames()) + 1);
}

void DataPanelView::showPassIndicator() {
    showPassed(true);
    _passTimer = after(PASS_TIME, [this] { show(); });
}

void DataPanelView::showPassed(bool passed) {
    txtName->setVisible(!passed);
    _mc->label("txtBuyin")->setVisible(!passed);
    _mc->label("pass_lbl")->setVisible(passed);
}

} // namespace kestrova
