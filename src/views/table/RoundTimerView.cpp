/*
 * Runs a one-second countdown while the table is in its countdown state and hides the clip
 * otherwise. Table updates and two dispatcher messages all lead to showTimer, which acts when the
 * state and the running repeat disagree; playTimer writes the seconds and clearTimer ends the run.
 */
#include "views/table/RoundTimerView.h"

#include "common/utils/TextMap.h"
#include "core/Manager.h"
#include "core/ManagerModel.h"
#include "models/AssetsModel.h"
#include "models/TableModel.h"
#include "platform/display/TextField.h"
#include "platform/time/Clock.h"

namespace kestrova {

RoundTimerView::RoundTimerView(Ref<TableModel> table)
    : ViewBase(table), _table(std::move(table)), _mc(AssetsModel::RoundTimer_mc.create()) {
    addChild(_mc);
    _mc->setVisible(false);
    const Listener refresh{this, &RoundTimerView::showTimer};
    listeners.add(refresh, *_table, Consts::TABLE_STATE_UPDATE);
    listeners.add(refresh, Manager::dispatcher(), "B2");
    listeners.add(refresh, Manager::dispatcher(), "B6");
    showTimer();
}

void RoundTimerView::onRemoved() {
    listeners.remove();
    _countdown.cancel();
    ViewBase::onRemoved();
}

void RoundTimerView::showTimer() {
    const bool countingDown = _table->tableState() == Consts::STATE_COUNTDOWN;
    // Equal flags mean nothing has changed, so repeated updates do not restart a running count.
    if (countingDown == _countdown.active())
        return;
    if (!countingDown)
        return clearTimer();
    // Time left wins over the full length: 7 left of 15 starts at 7, while 0 left starts at 15.
    const int length = _table->roundTimerTimeLeft > 0 ? _table->roundTimerTimeLeft : _table->roundTimerTime;
    if (length > 0)
        _countdown = repeat(length, 1s, [this, length](int ticks) { playTimer(length - ticks); });
    _mc->setVisible(true);
    playTimer(length);
}

void RoundTimerView::playTimer(int secondsLeft) {
    _mc->label("newRoundTimer_lbl")
        ->setHtmlText(Manager::M().textMap->getTokenizedText("newRoundTimer_lbl", {std::to_string(secondsLeft)}));
    if (secondsLeft <= 0)
        clearTimer();
}

void RoundTimerView::clearTimer() {
    _mc->setVisible(false);
    _countdown.cancel();
    // Zeroed so that a leftover does not shorten the next countdown.
    _table->roundTimerTimeLeft = 0;
}

} // namespace kestrova
