#pragma once

#include "common/Consts.h"
#include "models/MeldAreaModel.h"

namespace kestrova {

class MeldAreaView;
class MeldView;
class Window;
struct MeldOption;

/// Turns the user's meld and add gestures into moves that the rules have accepted, and stages them: they change the
/// table at once, and reach the server with the command that closes the turn.
class MeldAreaController {
public:
    explicit MeldAreaController(Ref<MeldAreaModel> model) : _model(std::move(model)) {}

    /// Tries the selected cards as a new meld.
    void onMeldAreaPress();
    /// Tries the selected card as an add to the meld; false when it was refused or could not be tried.
    bool addToMeld(const MeldView& meldView);
    void onMeldPress(const MeldView& meldView) { addToMeld(meldView); }
    /// In Burraco and Canasta a meld takes cards only from its owner.
    static bool isOpenToUser(const MeldView& meldView);

    /// `type` is `MELDS_OPTIONS_TYPE_MELDS` or `MELDS_OPTIONS_TYPE_ADDS`.
    void onOptionMeldSelected(const MeldOption& meldObject, std::string_view type);
    void closeMeldOptions();

    void resetTempMeldId() { _tempMeldId = MeldModel::LAST_UNSTAGED_ID; }
    void onAddedCardToMeld();

    std::weak_ptr<MeldAreaView> view;
    /// The options window while it is open.
    Ref<Window> meldOptions;

private:
    void mergeIntoSameRankMeld(const MeldModel& meld);
    void stageAdd(const MeldModel& meld, AddRecord add);
    void stageSwitch(AddRecord record, const Cards& played);
    void openMeldOptions(std::string_view type);
    static void followUp(Consts::ValidationResult result);

    Ref<MeldAreaModel> _model;
    int _tempMeldId = MeldModel::LAST_UNSTAGED_ID;
};

} // namespace kestrova
