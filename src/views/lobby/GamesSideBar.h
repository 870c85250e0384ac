#pragma once

#include "common/utils/events/ListenerGroup.h"

namespace kestrova {

class Button;
class Clip;
class LobbyModel;
class TextField;

/// The lobby's choice of game: the button that names it and the list that slides in from the side.
class GamesSideBar {
public:
    GamesSideBar(const Clip& lobbyClip, LobbyModel& model);

    /// Makes the game the one that seats are asked for, and shows it as chosen.
    void choose(int gameId);
    void close();

private:
    Ref<Clip> item(std::size_t index) const;
    void toggle();

    LobbyModel& _model;
    const Ref<Clip> _bar;
    const Ref<Button> _blocker;
    const Ref<TextField> _chosenName;
    ListenerGroup _listeners;
};

} // namespace kestrova
