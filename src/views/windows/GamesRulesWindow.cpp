/*
 * Shows the rules page of a game by picking a skin clip from the game's id and filling its labels
 * with translated texts. The constructor writes the texts shared by the pages first, and then
 * those of the game's family: gin, rummy or the joker games. Labels are written by name, so a page
 * in the skin must have the labels that its family lists here.
 */
#include "views/windows/GamesRulesWindow.h"

#include "common/Consts.h"
#include "models/AssetsModel.h"
#include "views/Labels.h"

namespace kestrova {
namespace {

constexpr double TOP = 270;

// The id is part of the asset name, so game 5 would need a clip named `Rules_5_mc` in the skin.
std::string pageOf(int gameId) {
    return "Rules_" + std::to_string(gameId) + "_mc";
}

} // namespace

bool GamesRulesWindow::hasPage(int gameId) {
    // Looks the asset up without creating a clip, so it can be asked before a window is opened. It
    // uses the same name as the constructor, which keeps the two in step.
    return static_cast<bool>(AssetsModel::getAsset(pageOf(gameId)));
}

GamesRulesWindow::GamesRulesWindow(int gameId) : Window(pageOf(gameId), TOP) {
    using namespace Consts;
    // The base class has already created the clip from the page name, so the labels exist by now.
    writeCommonTexts();
    switch (gameId) {
    case GAME_ID_GIN: writeGinTexts("ginRules_title_lbl", "ginRules_knock_txt"); break;
    case GAME_ID_OKLAHOMA: writeGinTexts("oklahomaRules_title_lbl", "oklahomaRules_knock_txt"); break;
    case GAME_ID_RUMMY: writeRummyTexts(); break;
    case GAME_ID_RUMMY51: writeJokerTexts("rummy51Rules_title_lbl", "rummy51Rules_sum_lbl"); break;
    case GAME_ID_RUMMY40: writeJokerTexts("rummy40Rules_title_lbl", "rummy40Rules_sum_lbl"); break;
    // A game that has a page but no case here gets the common texts alone; a new game needs its
    // own case.
    default: break;
    }
    onTap("close_btn", {this, &Window::closeWindow});
}

void GamesRulesWindow::writeCommonTexts() {
    // The face card and ace penalties share one text key, so a change to that text shows at both
    // labels.
    Labels::write(*_mc, {{"deck_lbl", "rules_deck_lbl"},
                         {"aceMelding_lbl", "rules_aceMelding_lbl"},
                         {"penalty_lbl", "rules_penalty_lbl"},
                         {"facePenalty_lbl", "rules_points_lbl"},
                         {"acePenalty_lbl", "rules_points_lbl"},
                         {"otherCards_lbl", "rules_otherCards_lbl"}});
    // Only where an ace may stand at either end of a run.
    if (_mc->find("or_lbl"))
        Labels::write(*_mc, {{"or_lbl", "rules_or_lbl"}});
}

// Gin and Oklahoma differ just in the title and the knock text. The other keys are shared, so
// editing a `ginRules_` text changes the Oklahoma page too.
void GamesRulesWindow::writeGinTexts(std::string_view titleKey, std::string_view knockKey) {
    Labels::write(*_mc, {{"title_lbl", titleKey},
                         {"cards_lbl", "rules_cardsNoJokers_lbl"},
                         {"knock_lbl", "ginRules_knock_lbl"},
                         {"knock_txt", knockKey},
                         {"score_lbl", "rules_score_lbl"},
                         {"defeated_lbl", "rules_defeated_lbl"},
                         {"ginning_lbl", "ginRules_ginning_lbl"},
                         {"ginning_txt", "ginRules_ginning_txt"},
                         {"knocking_lbl", "ginRules_knocking_lbl"},
                         {"knocking_txt", "ginRules_knocking_txt"},
                         {"undercut_lbl", "ginRules_undercut_lbl"},
                         {"undercut_txt", "ginRules_undercut_txt"}});
}

void GamesRulesWindow::writeRummyTexts() {
    Labels::write(*_mc, {{"title_lbl", "rummyRules_title_lbl"},
                         {"subTitle_lbl", "rummyRules_subTitle_lbl"},
                         {"cards_lbl", "rules_cardsNoJokers_lbl"},
                         {"defeated_lbl", "rules_defeated_lbl"},
                         {"goingOut_lbl", "rummyRules_goingOut_lbl"},
                         {"goingOut_txt", "rummyRules_goingOut_txt"},
                         {"goingRummy_lbl", "rummyRules_goingRummy_lbl"},
                         {"goingRummy_txt", "rummyRules_goingRummy_txt"}});
}

// The two joker games differ in the title and in the text for the opening sum. Both take the
// replace and reuse texts from the `rummy51Rules_` keys, and both examples use the same label
// text.
void GamesRulesWindow::writeJokerTexts(std::string_view titleKey, std::string_view openingKey) {
    Labels::write(*_mc, {{"title_lbl", titleKey},
                         {"cards_lbl", "rules_cards_lbl"},
                         {"jokerPenalty_lbl", "rules_points_lbl"},
                         {"sum_lbl", openingKey},
                         {"sumExp_lbl", "rules_example_lbl"},
                         {"replace_lbl", "rummy51Rules_replace_lbl"},
                         {"reuse_lbl", "rummy51Rules_reuse_lbl"},
                         {"reuseExp_lbl", "rules_example_lbl"}});
}

} // namespace kestrova
