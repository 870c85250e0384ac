/*
 * Adds two things to the piles: the points needed for the first meld, and a raised place for the
 * cards that freeze the pile. The points are written at a redraw, after the deal and when the
 * texts change.
 */
#include "views/midCards/MidCardsCanastaView.h"

#include "common/utils/TextMap.h"
#include "controllers/TableRules.h"
#include "core/Manager.h"
#include "core/ManagerModel.h"
#include "gameEngine/CanastaGameLogic.h"
#include "platform/display/Clip.h"
#include "platform/display/TextField.h"
#include "views/components/CardView.h"
#include "views/table/TableFacts.h"

namespace kestrova {
namespace {
constexpr double FREEZING_CARD_Y = -20;
}

void MidCardsCanastaView::onCreated() {
    MultiCardsMidCardsView::onCreated();
    for (const char* const event : {Consts::END_DEAL_ANIM, Consts::TEXT_MAP_UPDATE})
        listeners.add({this, &MidCardsCanastaView::addInitialMeldingValue}, Manager::dispatcher(), event);
}

void MidCardsCanastaView::redraw() {
    MultiCardsMidCardsView::redraw();
    // Burraco does the reverse: it keeps this part and hides the initial melding.
    mc->child("sideStock")->setVisible(false);
    addInitialMeldingValue();
}

void MidCardsCanastaView::addInitialMeldingValue() {
    // The result is null when the table doesn't play by the rules of Canasta; then the label keeps
    // its text.
    const auto* rules = TableRules::as<CanastaGameLogic>();
    if (!rules || !TableFacts::running())
        return;
    const std::string points = std::to_string(rules->calculateInitialMeldingScore());
    mc->label("initialMelding.initialmeldPoints")
        ->setText(Manager::M().textMap->getTokenizedText("openingPoints_lbl", {points}));
}

void MidCardsCanastaView::addCardToDiscard(const Ref<CardModel>& card) {
    const Ref<CardView> view = discardCardPlaceHolder->add<CardView>(card, Consts::MID_CARD_TYPE);
    // Wild cards and red threes move up by 20, as y grows downwards.
    if (card->isWild() || CardCode::isRedThree(card->cardStr))
        view->setY(FREEZING_CARD_Y);
}

} // namespace kestrova
