#pragma once

#include "controllers/AvatarBoxController.h"
#include "controllers/DataPanelController.h"

namespace kestrova {

class SeatView;

/// One place of the table screen. The buttons of the user's own seat send their commands through it, and it undoes
/// the user's turn.
class SeatController {
public:
    explicit SeatController(const Ref<SeatModel>& seat);

    void onTakeSeatBtnPress();
    void onJoinNextRoundBtnPress();
    void onIamBackClick();
    void onPassClick();
    void onDonePress();
    /// Both do nothing once the server has been told of the turn's moves.
    void onUndoBtnPressed();
    void onUndoPickupClick();
    /// Takes back every move that the server has not accepted.
    void undoTurn();

    std::weak_ptr<SeatView> view;
    Ref<DataPanelController> dataPanelCtrl;
    Ref<AvatarBoxController> avatarBoxCtrl;
};

} // namespace kestrova
