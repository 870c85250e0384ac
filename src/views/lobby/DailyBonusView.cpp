/*
 * Shows a prize wheel whose result is already fixed by the model, and leads the user through
 * spinning, collecting and closing. `_spined` and the model's `bonusAwarded` together record how
 * far that has gone, and the close button takes whichever step comes next. Collecting starts a
 * chip animation that closes the view when it ends, after which the login trigger of the promotion
 * manager runs.
 */
#include "views/lobby/DailyBonusView.h"

#include "common/utils/TextMap.h"
#include "controllers/promotion/PromotionManager.h"
#include "core/Manager.h"
#include "core/ManagerController.h"
#include "core/ManagerModel.h"
#include "core/ManagerView.h"
#include "models/AssetsModel.h"
#include "models/DailyBonusModel.h"
#include "platform/data/Number.h"
#include "platform/display/Button.h"
#include "platform/display/TextField.h"
#include "platform/display/Tween.h"
#include "platform/input/PointerEvent.h"
#include "views/Labels.h"
#include "views/Screen.h"
#include "views/animation/ChipAnimationView.h"

#include <algorithm>
#include <array>

namespace kestrova {
namespace {

constexpr double TOP = 150;
/// By slice. The daily bonus is the only type of bonus that has a wheel.
constexpr std::array PRIZES{10000, 100, 400, 250, 1250, 175, 750, 225, 2000, 125, 500, 300, 1000, 150, 600, 200};
// 16 slices give 22.5 degrees each.
constexpr double SLICE_ANGLE = 360.0 / PRIZES.size();
constexpr double FIRST_SLICE_TURN = 4 * 360 + 90;
constexpr Timing SPIN{.duration = 5s, .ease = Ease::quadInOut};
/// In the coordinates of the total's text field.
constexpr Point CHIP_START{-50, 0};

/// The rotation that brings the prize to the pointer. One that is not on the wheel stops a slice short of the first.
double turnFor(double prize) {
    // 10000 is slice 0 and turns the wheel to 4 * 360 + 90 = 1530 degrees; 100 is slice 1 and
    // turns it to 1552.5. A prize that is not found counts as slice -1 and gives 1507.5.
    const auto found = std::ranges::find(PRIZES, prize);
    const auto slice = found == PRIZES.end() ? -1 : found - PRIZES.begin();
    return FIRST_SLICE_TURN + SLICE_ANGLE * static_cast<double>(slice);
}

} // namespace

// `_wheel` and `_breakdown` are looked up in `_mc`, so `_mc` must stay declared before them. The
// base class is initialised first, which is why it gets a copy of `bonus` and the member may then
// take it by move.
DailyBonusView::DailyBonusView(Ref<DailyBonusModel> bonus)
    : ViewBase(bonus), _bonus(std::move(bonus)), _mc(AssetsModel::DailyBonusView_mc.create()),
      _wheel(_mc->clip("wheel_mc.wheelAnim_mc")), _breakdown(_mc->clip("bonusMessage_mc")) {
    name = "dailyBonusView";
}

void DailyBonusView::onCreated() {
    // Goes in before the wheel so that it lies beneath it.
    addChild(Screen::makeBlocker());
    addChild(_mc);
    _mc->setY(TOP);
    _breakdown->setVisible(false);
    writeSlices();
    writeBreakdown();

    listeners.add({this, &DailyBonusView::onCloseTapped}, *_mc->button("close_btn"), PointerEvent::CLICK);
    listeners.add({this, &DailyBonusView::spin}, *_mc->button("spin_btn"), PointerEvent::CLICK);
    listeners.add({this, &DailyBonusView::collect}, *_breakdown->button("collect_btn"), PointerEvent::CLICK);
    Manager::V().frontLayer->addChild(ref());
}

void DailyBonusView::writeSlices() {
    // The labels are numbered like the entries of `PRIZES`, the same index that turnFor() uses, so
    // the amount written on a slice is the one the wheel stops at.
    for (std::size_t slice = 0; slice < PRIZES.size(); ++slice)
        _wheel->label("slice" + std::to_string(slice))->setText("$" + std::to_string(PRIZES[slice]));
}

void DailyBonusView::writeBreakdown() {
    // The shadow label has no text key of its own and borrows that of the label it shadows.
    Labels::write(*_breakdown, {{"friendsBonus_lbl"},
                                {"returnBonus_lbl"},
                                {"extraBonusesMessage_lbl"},
                                {"collect_lbl"},
                                {"collectShadow_lbl", "collect_lbl"}});
    for (const auto& [key, rate] :
         {std::pair{"friendsBonusAmount_lbl", _bonus->friendValue}, {"returnBonusAmount_lbl", _bonus->dayValue}})
        _breakdown->label(key)->setText(Manager::M().textMap->getTokenizedText(key, {std::to_string(rate)}));

    _breakdown->label("dailyBonus_txt")->setText(Number::text(_bonus->basePrize()));
    _breakdown->label("friendsBonus_txt")->setText(Number::text(_bonus->friendsPart()));
    _breakdown->label("returnBonus_txt")->setText(Number::text(_bonus->daysPart()));
    _breakdown->label("totalBonus_txt")->setText(std::to_string(_bonus->bonusAmount));
}

// One tap moves one step on: it spins an unspun wheel, collects after the spin, and closes only
// once the bonus is collected, which may be while the chip is still flying.
void DailyBonusView::onCloseTapped() {
    if (!_spined)
        spin();
    else if (!_bonus->bonusAwarded)
        collect();
    else
        close();
}

void DailyBonusView::spin() {
    _spined = true;
    // collect() goes ahead only while this is false, so it has to be cleared before the breakdown
    // offers its button.
    _bonus->bonusAwarded = false;
    // Stays disabled until onSpinEnd(), or a tap during the turn would collect before the prize
    // has been shown.
    _mc->button("close_btn")->setEnabled(false);
    // The button is also the wheel's hub, so it keeps its look.
    _mc->button("spin_btn")->mouseEnabled = false;

    const Ref<Clip> arrow = _mc->clip("arrow_mc");
    arrow->stop();
    arrow->setVisible(false);
    _mc->clip("lightsAnim_mc")->gotoAndPlay("spin");
    // The end rotation comes from the base prize alone; the parts for friends and days appear only
    // in the breakdown.
    _turning = tween(*_wheel, {.rotation = turnFor(_bonus->basePrize())}, SPIN, [this] { onSpinEnd(); });
}

void DailyBonusView::onSpinEnd() {
    _mc->clip("lightsAnim_mc")->gotoAndPlay("win");
    _mc->button("close_btn")->setEnabled(true);
    _breakdown->setVisible(true);
}

void DailyBonusView::collect() {
    // Sets the flag and reads its old value in one step, so a second tap starts no second chip
    // animation.
    if (std::exchange(_bonus->bonusAwarded, true))
        return;
    const Point start = _breakdown->label("totalBonus_txt")->localToGlobal(CHIP_START);
    // The user may close the wheel while the chip is still in the air.
    const auto onChipsAnimationEnd = [wheel = std::weak_ptr{ref<DailyBonusView>()}] {
        if (const Ref<DailyBonusView> open = wheel.lock())
            open->close();
    };
    // The start point goes through global coordinates because the text field and the front layer
    // have different ones. An amount already marked as in the balance is passed as 0.
    make<ChipAnimationView>(Manager::V().frontLayer->globalToLocal(start), _bonus->inBalance ? 0 : _bonus->bonusAmount,
                            onChipsAnimationEnd);
}

void DailyBonusView::close() {
    // Both the close button and the end of the chip animation may call this. The second call finds
    // no parent, so the login trigger is not run twice.
    if (!parent())
        return;
    removeFromParent();
    Manager::C().promotionManager->executeLoginTrigger();
}

} // namespace kestrova
