/*
 * Shows the level that was reached and closes on either of its two buttons; the bonus is only
 * stored, for others to read.
 */
#include "views/lobby/LevelUpView.h"

#include "platform/display/TextField.h"
#include "views/Labels.h"

namespace kestrova {
namespace {
constexpr double TOP = 200;
}

LevelUpView::LevelUpView(int level, int bonus) : Window("LevelUpView_mc", TOP), bonusAmount(bonus) {
    _mc->label("level_txt")->setText(std::to_string(level));
    // Where a pair is given, the second name is the text key, so a caption and its shadow get the
    // same words.
    Labels::write(*_mc, {{"congratulations_lbl"},
                         {"congratulationsShadow_lbl", "congratulations_lbl"},
                         {"newLevel_txt"},
                         {"newLevelShadow_txt", "newLevel_txt"},
                         {"btn_lbl", "ok_lbl"},
                         {"btnShadow_lbl", "ok_lbl"}});
    onTap("btn", {this, &Window::closeWindow});
    onTap("close_btn", {this, &Window::closeWindow});
}

} // namespace kestrova
