/*
 * Draws one line of small cards for each option and reports the tapped one to the meld area
 * controller. The type given to the constructor decides how a line is built: a new meld has its
 * jokers replaced by the cards they stand for, while an addition shows the meld on the table with
 * a joker at one end. The same type goes back to the controller with the choice.
 */
#include "views/windows/MeldOptionsWindow.h"

#include "controllers/MeldAreaController.h"
#include "core/Manager.h"
#include "core/ManagerController.h"
#include "core/ManagerModel.h"
#include "gameEngine/GameLogic.h"
#include "models/AssetsModel.h"
#include "platform/display/Button.h"
#include "platform/input/PointerEvent.h"
#include "views/components/CardView.h"

#include <algorithm>

namespace kestrova {
namespace {

constexpr double TOP = 350;
constexpr double FIRST_LINE_Y = 140;
constexpr double LINE_STEP = 109;
constexpr Point FIRST_MELD_CARD{-330, 9};
constexpr Point FIRST_ADD_CARD{-465, 9};

/// The meld with each joker as the card that it stands for.
std::string representedMeld(const MeldOption& option) {
    // One natural card is enough to work out the rest: its place and value fix a run, its value
    // and suit a set.
    const auto natural = std::ranges::find_if(option.cards, [](const auto& card) { return !card->isJoker(); });
    // With jokers alone there is nothing to derive from, so their own codes are drawn.
    if (natural == option.cards.end())
        return codesOf(option.cards);
    const int place = static_cast<int>(natural - option.cards.begin());
    const int value = GameLogic::getCardValue(**natural, place > 0);
    const char suit = (*natural)->suit;

    std::string codes;
    if (option.type == Consts::MELD_TYPE_RUN) {
        // The run starts at the natural card's value less its place. For joker, joker, 7H that is
        // 7 - 2 = 5, which gives 5H, 6H, 7H. `next` has to advance past natural cards too.
        for (int next = value - place; const Ref<CardModel>& card : option.cards) {
            codes += card->isJoker() ? GameLogic::getCardRankByValue(next) + suit : card->cardStr;
            ++next;
        }
        return codes;
    }
    // A set is drawn as three cards, the natural one's suit first and then the first two others in
    // the order H, S, D, C: an 8D gives 8D, 8H, 8S.
    std::string others = "HSDC";
    std::erase(others, suit);
    for (const char setSuit : {suit, others[0], others[1]})
        codes += GameLogic::getCardRankByValue(value) + setSuit;
    return codes;
}

std::string meldWithJoker(const MeldOption& option) {
    const Ref<MeldModel> meld = Manager::M().meldAraeModel->getMeldById(option.id);
    // If the meld is no longer in the model, the line shows the joker alone.
    const std::string codes = meld ? codesOf(meld->cards) : "";
    return option.pos == Consts::DIR_ADD_LEFT ? CardCode::JOKER + codes : codes + CardCode::JOKER;
}

void drawCards(Container& line, std::string_view codes, Point place) {
    for (const std::string& code : CardCode::split(codes)) {
        const auto card = line.add<CardView>(code, Consts::RESULT_CARD_TYPE);
        // The cards take no pointer input of their own; the line's button does.
        card->mouseEnabled = false;
        card->setPosition(place);
        place.x += Consts::CARD_WIDTH_RESULT;
    }
}

} // namespace

MeldOptionsWindow::MeldOptionsWindow(std::vector<MeldOption> options, std::string_view type)
    : Window(AssetsModel::MeldOptionsWindow_mc.name, TOP), _options(std::move(options)), _type(type) {
    const int lines = static_cast<int>(_options.size());
    // The frame number is the number of lines, so the skin needs a frame for each count that can
    // occur.
    _mc->gotoAndStop(lines);
    for (int index = 0; index < lines; ++index)
        addLine(index);
    onTap("close_btn", {this, &MeldOptionsWindow::onClose});
}

void MeldOptionsWindow::addLine(int index) {
    const Ref<Clip> line = AssetsModel::MeldOptionsWindow_line_mc.create();
    // The name is the first part of the button's path below, so the line must be named and added
    // before `onTap` looks it up.
    line->name = std::to_string(index);
    line->setY(FIRST_LINE_Y + index * LINE_STEP);
    _mc->addChild(line);
    if (_type == Consts::MELDS_OPTIONS_TYPE_MELDS)
        drawCards(*line, representedMeld(_options[index]), FIRST_MELD_CARD);
    else
        drawCards(*line, meldWithJoker(_options[index]), FIRST_ADD_CARD);
    onTap(line->name + ".btn", [this, index] { choose(index); });
}

void MeldOptionsWindow::choose(int index) {
    // Choosing does not close the window here; that is left to the controller.
    Manager::C().meldAreaController->onOptionMeldSelected(_options[index], _type);
}

void MeldOptionsWindow::onClose() {
    closeWindow();
    // The controller keeps a reference to the open window, which has to be cleared along with it.
    Manager::C().meldAreaController->meldOptions = nullptr;
}

} // namespace kestrova
