#include "controllers/promotion/FunnelLobbyBannerView.h"

#include "core/Manager.h"
#include "core/ManagerView.h"
#include "views/lobby/HeaderView.h"

namespace kestrova {
namespace {

constexpr double LEFT = 245;

} // namespace

/// The header bar lies above the lobby: a banner higher up would be hidden behind it.
void FunnelLobbyBannerView::layOut() {
    setPosition({LEFT, Manager::V().headerView->barBottom()});
}

} // namespace kestrova
