#pragma once

#include "common/views/ViewBase.h"
#include "models/MeldModel.h"

namespace kestrova {

class CardView;
class MeldAreaController;

/// One meld, its cards side by side. A tap adds the selected card to it; what the server brings is dark for a while.
class MeldView : public ViewBase {
public:
    MeldView(Ref<MeldModel> meld, MeldAreaController& controller);
    void onCreated() override;

    static std::string nameOf(const MeldModel& meld);

    const Ref<MeldModel>& meld() const { return _model; }

protected:
    Ref<CardView> attachMeldCard(const Ref<CardModel>& card);
    virtual void rearrangeMeldCards();
    void onRemoved() override;

private:
    void setMeldCards();
    void addCard(const ChangeEvent& event);
    void removeCard(const ChangeEvent& event);
    /// The index of the child that shows this very card, or -1.
    int getCardIndexInMeld(const Ref<CardModel>& card) const;
    void timeHighlight();

    Ref<MeldModel> _model;
    MeldAreaController& _ctrl;
    HandleGroup _highlightTimers;
};

} // namespace kestrova
