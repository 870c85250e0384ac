#include "views/midCards/MidCardsCanastaView.h"

#include "controllers/TableRules.h"
#include "core/Manager.h"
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
    listeners.add({this, &MidCardsCanastaView::addInitialMeldingValue}, Manager::dispatcher(), Consts::END_DEAL_ANIM);
}

void MidCardsCanastaView::redraw() {
    MultiCardsMidCardsView::redraw();
    mc->child("sideStock")->setVisible(false);
    addInitialMeldingValue();
}

void MidCardsCanastaView::addInitialMeldingValue() {
    const auto* rules = TableRules::as<CanastaGameLogic>();
    if (rules && TableFacts::running())
        mc->label("initialMelding.initialmeldPoints")
            ->setText(std::to_string(rules->calculateInitialMeldingScore()) + "Pt.");
}

void MidCardsCanastaView::addCardToDiscard(const Ref<CardModel>& card) {
    const Ref<CardView> view = discardCardPlaceHolder->add<CardView>(card, Consts::MID_CARD_TYPE);
    if (card->isWild() || CardCode::isRedThree(card->cardStr))
        view->setY(FREEZING_CARD_Y);
}

} // namespace kestrova
