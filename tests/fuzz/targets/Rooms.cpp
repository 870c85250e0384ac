#include "core/Manager.h"
#include "core/ManagerModel.h"
#include "core/ManagerView.h"
#include "fuzz/targets/ClientTarget.h"
#include "models/LobbyModel.h"

namespace kestrova {
namespace {

/// The input is the parameters of "AQ": the two room trees.
class Rooms final : public ClientTarget {
    void feed(std::string_view input) override {
        // A room that the lobby knows is not read again.
        Manager::M().lobbyModel->rooms.clear();
        deliver(lobby, "AQ]]" + std::string{input});
        for (const auto& [name, room] : Manager::M().lobbyModel->rooms)
            if (const Ref<DisplayObject> cover = findShown("room_" + name))
                tapAt(cover->stageBounds().center());
    }
};

} // namespace

std::unique_ptr<FuzzTarget> makeRoomsTarget() {
    return std::make_unique<Rooms>();
}

} // namespace kestrova
