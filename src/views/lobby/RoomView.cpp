/*
 * Draws the cover of one room and asks the lobby controller for a seat when it is tapped. Whether
 * the room is locked is settled when the cover is made: a locked one gets the lock, a changed
 * colour and no click listener. The texts are written at the same time, and again at each update
 * of the text map.
 */
#include "views/lobby/RoomView.h"

#include "common/utils/Str.h"
#include "common/utils/TextMap.h"
#include "controllers/LobbyController.h"
#include "core/Manager.h"
#include "core/ManagerController.h"
#include "core/ManagerModel.h"
#include "models/ActivePlayerModel.h"
#include "models/AssetsModel.h"
#include "models/RoomModel.h"
#include "platform/display/Clip.h"
#include "platform/display/TextField.h"
#include "platform/input/PointerEvent.h"

#include <algorithm>

namespace kestrova {
namespace {

constexpr double COVER_DISTANCE = 630;
constexpr ColorAdjustment LOCKED_LOOK{.contrast = 30, .hue = -180, .saturation = -100};

int firstLevelOf(int rank) {
    // A rank outside the table takes the nearest entry: -1 reads the first, and one past the end
    // reads the last.
    const int lastRank = std::ssize(Consts::RANK_LEVELS) - 1;
    return Consts::RANK_LEVELS[static_cast<std::size_t>(std::clamp(rank, 0, lastRank))];
}

} // namespace

RoomView::RoomView(Ref<RoomModel> model)
    : ViewBase(model), _room(std::move(model)), _mc(AssetsModel::RoomContainer_mc.create()) {
    name = "room_" + _room->name;
    const SkinAsset picture = AssetsModel::getAsset("Room_" + _room->name + "_mc");
    // Without a picture the view stays empty and takes no taps, yet it keeps its place in the row,
    // because RoomStrip counts it among the covers.
    if (!picture)
        return;
    _mc->clip("imagePlaceHolder")->addChild(picture.create());
    // The third cover has orderIndex 2 and so stands at 1260.
    _mc->setX(COVER_DISTANCE * _room->orderIndex);
    addChild(_mc);
    buttonMode = true;
    // The cover acts as one button, so its labels and pictures are no targets of their own.
    mouseChildren = false;

    const bool locked = outranksUser();
    _mc->child("lock_mc")->setVisible(locked);
    if (locked)
        setColorAdjustment(LOCKED_LOOK);
    else
        listeners.add({this, &RoomView::enterRoom}, *this, PointerEvent::CLICK);

    writeTexts();
    listeners.add({this, &RoomView::writeTexts}, Manager::dispatcher(), Consts::TEXT_MAP_UPDATE);
}

bool RoomView::outranksUser() const {
    // An equal rank is enough: a room with minRank 3 is open at rank 3 and locked at rank 2.
    return _room->minRank > Manager::M().activePlayerModel->rank();
}

void RoomView::writeTexts() {
    const TextMap& texts = *Manager::M().textMap;
    _mc->label("buyIn_lbl")->setText(texts.getTokenizedText("buyIn_lbl", {Str::of(_room->stake)}));
    _mc->label("unlockLevel_lbl")
        ->setText(outranksUser() ? texts.getTokenizedText("unlock_lbl", {Str::of(firstLevelOf(_room->minRank))})
                                 : texts.getText("tournament_lbl"));
}

void RoomView::enterRoom() {
    // Only a promotion is sought by the room's name; other rooms are told apart by game type and
    // stake, under the default category.
    const bool promotion = _room->gameType == Consts::GAME_TYPE_PROMOTION;
    Manager::C().lobbyController->findSeat({.type = Consts::FIND_SEAT_PRACTICE_MODE,
                                            .gameType = _room->gameType,
                                            .stake = _room->stake,
                                            .category = promotion ? _room->name : SeatChoice::DEFAULT_CATEGORY});
}

} // namespace kestrova
