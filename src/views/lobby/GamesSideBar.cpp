/*
 * Fills the list of games, keeps the chosen one in the lobby model and in the list's colours, and
 * slides the list in and out. The blocker's visibility doubles as the record of whether the list
 * is open, so toggle() flips it on each call and close() acts only when it is set. Picking a game
 * goes through choose() and then close().
 */
#include "views/lobby/GamesSideBar.h"

#include "common/Consts.h"
#include "common/utils/Str.h"
#include "models/LobbyModel.h"
#include "platform/display/Button.h"
#include "platform/display/TextField.h"
#include "platform/input/PointerEvent.h"

namespace kestrova {
namespace {

enum ItemFrame { normalFrame = 1, chosenFrame };

constexpr Color NOT_OFFERED_COLOR = 0x999999;
constexpr Color NORMAL_COLOR = 0xFFFFFF;
constexpr Color CHOSEN_COLOR = 0x000000;

bool isOffered(int gameId) {
    return gameId < Consts::GAME_ID_BURRACO;
}

std::string_view nameKeyOf(int gameId) {
    return Consts::GAME_NAMES_ARRAY.at(static_cast<std::size_t>(gameId));
}

} // namespace

GamesSideBar::GamesSideBar(const Clip& lobbyClip, LobbyModel& model)
    : _model(model), _bar(lobbyClip.clip("gamesSideBar_mc")), _blocker(lobbyClip.button("modal_btn")),
      _chosenName(lobbyClip.label("gameType_txt")) {
    _blocker->setVisible(false);
    _blocker->buttonMode = false;
    _listeners.add({this, &GamesSideBar::toggle}, *_blocker, PointerEvent::CLICK);
    _listeners.add({this, &GamesSideBar::toggle}, *lobbyClip.button("gameType_btn"), PointerEvent::CLICK);

    for (std::size_t index = 0; index < Consts::VALID_GAME_IDS.size(); ++index) {
        const int gameId = Consts::VALID_GAME_IDS[index];
        const Ref<Clip> game = item(index);
        game->label("game_lbl")->setTextKey(nameKeyOf(gameId), false);
        // A game that is not offered keeps its name in the list but gets no click listener.
        if (!isOffered(gameId))
            continue;
        game->buttonMode = true;
        _listeners.add(
            [this, gameId] {
                choose(gameId);
                close();
            },
            *game, PointerEvent::CLICK);
    }
    // Comes after the names are set, and gives the model, the label and the list a common starting
    // choice.
    choose(Consts::GAME_ID_RUMMY51);
}

void GamesSideBar::choose(int gameId) {
    _model.findSeatGameId = gameId;
    _chosenName->setTextKey(nameKeyOf(gameId), false);
    // Repaints the whole list, which also takes the mark off the game chosen before. The chosen
    // colour wins even for a game that is not offered.
    for (std::size_t index = 0; index < Consts::VALID_GAME_IDS.size(); ++index) {
        const int listed = Consts::VALID_GAME_IDS[index];
        const Color unchosen = isOffered(listed) ? NORMAL_COLOR : NOT_OFFERED_COLOR;
        item(index)->gotoAndStop(listed == gameId ? chosenFrame : normalFrame);
        item(index)->label("game_lbl")->setTextColor(listed == gameId ? CHOSEN_COLOR : unchosen);
    }
}

void GamesSideBar::close() {
    if (_blocker->visible())
        toggle();
}

Ref<Clip> GamesSideBar::item(std::size_t index) const {
    return _bar->clip("games_mc.game_" + Str::of(index));
}

void GamesSideBar::toggle() {
    _blocker->setVisible(!_blocker->visible());
    // A bar at rest plays on from its frame, which is the way in or the way out depending on where
    // it stands.
    if (!_bar->playing())
        return _bar->play();

    // The way in mirrors the way out, so a bar that is under way turns round on the mirrored frame.
    const int frames = _bar->totalFrames();
    // With 20 frames, 5 becomes 16 % 20 + 1 = 17, and 17 becomes 5 again. The remainder keeps
    // frame 1 on itself instead of sending it to 21.
    const int mirrored = (frames + 1 - _bar->currentFrame()) % frames + 1;
    // Frames 1 and 11 of 20 are their own mirrors, the two ends of the slide. A bar caught there
    // has no way to go back, so it stops.
    if (mirrored == _bar->currentFrame())
        _bar->stop();
    else
        _bar->gotoAndPlay(mirrored);
}

} // namespace kestrova
