#pragma once

#include "common/views/ViewBase.h"

namespace kestrova {

class LobbyModel;

/// The backdrop behind every screen.
class BackgroundView final : public ViewBase {
public:
    explicit BackgroundView(const Ref<LobbyModel>& lobbyModel);

    void onCreated() override;

    /// Shows the backdrop of the screen "login", "lobby" or "table".
    void switchBG(std::string_view viewName);

private:
    const Ref<Clip> _mc;
};

} // namespace kestrova
