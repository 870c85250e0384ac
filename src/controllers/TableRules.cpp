/*
 * Finds the rules object of the table in play and turns a refused move into an error window.
 * `current` and `as` both go through `find`, so they see whatever rules are set at the moment of
 * the call.
 */
#include "controllers/TableRules.h"

#include "common/utils/Str.h"
#include "core/Manager.h"
#include "core/ManagerController.h"
#include "gameEngine/CanastaGameLogic.h"
#include "gameEngine/Rummy51GameLogic.h"
#include "views/windows/MessageWindow.h"

#include <stdexcept>

namespace kestrova::TableRules {

using namespace Consts;

namespace {

bool namesOpeningScore(GameLogic::Result result) {
    return result == ERROR_DISCARD_THRESHOLD_VIOLATION || result == ERROR_ADD_THRESHOLD_VIOLATION ||
           result == ERROR_SWITCH_THRESHOLD_VIOLATION || result == INITIAL_MELDING_VIOLATION;
}

// Canasta is tried first, then Rummy 51; under other rules, or with none, the window shows 0 as
// the score.
int openingScore() {
    if (const auto* canasta = as<CanastaGameLogic>())
        return canasta->calculateInitialMeldingScore();
    const auto* rummy51 = as<Rummy51GameLogic>();
    return rummy51 ? rummy51->getInitialMeldScore() : 0;
}

} // namespace

GameLogic* find() {
    return Manager::C().gameValidator.get();
}

GameLogic& current() {
    if (GameLogic* rules = find())
        return *rules;
    throw std::runtime_error("the table's game has no rules");
}

void showRefusal(GameLogic::Result result) {
    TextParams params;
    if (namesOpeningScore(result))
        params.push_back(Str::of(openingScore()));
    Window::open<MessageWindow>(MESSAGE_WINDOW_TYPE_ERROR, "validationError_" + Str::of(result) + "_txt", params);
}

} // namespace kestrova::TableRules
