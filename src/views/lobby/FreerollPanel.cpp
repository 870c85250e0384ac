/*
 * Draws the freeroll meter and switches between the play button and a locked text that says what
 * is still lacking. update() derives everything afresh from the user's data, and runs when that
 * data or the text map changes. The user is held by reference and must outlive the panel.
 */
#include "views/lobby/FreerollPanel.h"

#include "common/utils/Str.h"
#include "common/utils/TextMap.h"
#include "core/Manager.h"
#include "core/ManagerModel.h"
#include "models/ActivePlayerModel.h"
#include "platform/display/Clip.h"
#include "platform/display/TextField.h"

#include <algorithm>

namespace kestrova {
namespace {

constexpr int FULL_METER = 3000;
// The rank's position in the name table is used as the index into the level table, so both must
// keep the same order.
constexpr std::size_t UNLOCK_RANK = std::ranges::find(Consts::RANK_NAMES, "King") - Consts::RANK_NAMES.begin();
constexpr int UNLOCK_LEVEL = Consts::RANK_LEVELS[UNLOCK_RANK];

int meterOf(const ActivePlayerModel& user) {
    // The upper bound lets update() test for a full meter with equality, even when the balance
    // exceeds it.
    return std::clamp(user.freerollMeterBalance(), 0, FULL_METER);
}

} // namespace

FreerollPanel::FreerollPanel(Ref<Clip> lobbyClip, ActivePlayerModel& user) : _mc(std::move(lobbyClip)), _user(user) {
    _listeners.add({this, &FreerollPanel::update}, user, Consts::PLAYER_DATA_UPDATE);
    _listeners.add({this, &FreerollPanel::update}, Manager::dispatcher(), Consts::TEXT_MAP_UPDATE);
}

void FreerollPanel::update() {
    const bool playable = _user.level >= UNLOCK_LEVEL && meterOf(_user) == FULL_METER;
    // The cast avoids integer division: 1500 gives a scale of 0.5 rather than 0.
    _mc->child("freerollMask_mc")->setScaleX(static_cast<double>(meterOf(_user)) / FULL_METER);
    for (const char* const part : {"freerollPlay_btn", "playFreeroll_lbl", "playFreerollShadow_lbl"})
        _mc->child(part)->setVisible(playable);
    for (const char* const part : {"lockedFreeroll_lbl", "lockedFreerollShadow_lbl"}) {
        const Ref<TextField> label = _mc->label(part);
        label->setVisible(!playable);
        label->setText(lockedText());
    }
}

std::string FreerollPanel::lockedText() const {
    // The level comes first: a user below it sees the level needed, however full the meter is.
    if (_user.level < UNLOCK_LEVEL)
        return Manager::M().textMap->getTokenizedText("unlock_lbl", {Str::of(UNLOCK_LEVEL)});
    // Adding half the divisor rounds to the nearest percent: 1250 gives 126500 / 3000 = 42.
    return Str::of((meterOf(_user) * 100 + FULL_METER / 2) / FULL_METER) + '%';
}

} // namespace kestrova
