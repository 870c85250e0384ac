#pragma once

#include "common/utils/events/ListenerGroup.h"

namespace kestrova {

class ActivePlayerModel;
class Clip;

/// The lobby's freeroll meter, with the play button once it is full and the user's level allows it.
class FreerollPanel {
public:
    FreerollPanel(Ref<Clip> lobbyClip, ActivePlayerModel& user);

    void update();

private:
    std::string lockedText() const;

    const Ref<Clip> _mc;
    const ActivePlayerModel& _user;
    ListenerGroup _listeners;
};

} // namespace kestrova
