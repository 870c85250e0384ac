#pragma once

#include "common/views/ViewBase.h"

namespace kestrova {

class LobbyModel;

/// The form in which the user writes to the support team. It stays open, as typed, until a request has got through.
class SupportEmailsView final : public ViewBase {
public:
    explicit SupportEmailsView(const Ref<LobbyModel>& lobby);
    void onCreated() override;

protected:
    void onAdded() override;

private:
    void send();

    const Ref<Clip> _mc;
    /// Counts the openings, so that the late reply to one message cannot close the form on the next.
    int _opening = 0;
    HandleGroup _requests;
};

} // namespace kestrova
