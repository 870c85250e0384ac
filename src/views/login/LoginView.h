#pragma once

#include "common/views/ViewBase.h"

namespace kestrova {

class LobbyModel;

/// The choice between the social and the guest login. When it comes on the screen it repeats the last choice.
class LoginView final : public ViewBase {
public:
    explicit LoginView(const Ref<LobbyModel>& lobbyModel);

    void onCreated() override;

private:
    void onAdded() override;

    const Ref<Clip> _mc;
};

} // namespace kestrova
