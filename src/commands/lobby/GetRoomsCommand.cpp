/*
 * Turns the two room trees of one message into rooms of the lobby model, and then has the lobby
 * controller add them. In either tree, a category other than the default one gives a promotion
 * room named after the category. Stakes of the default category give rooms named after the stake,
 * and only in the tournament tree.
 */
#include "commands/lobby/GetRoomsCommand.h"

#include "common/Consts.h"
#include "common/utils/Str.h"
#include "common/utils/TreeParser.h"
#include "controllers/LobbyController.h"
#include "core/Manager.h"
#include "core/ManagerController.h"
#include "core/ManagerModel.h"
#include "models/LobbyModel.h"

#include <algorithm>

namespace kestrova {
namespace {

enum class Param { ringTree = 1, tournamentTree };
enum FilterPart { minRank, timeToPlay, timeToPlayFilterValue, filterPartCount };

bool isWanted(const LobbyModel& lobby, const std::string& name) {
    // A room already held under the name stays, so a second stake of the same promotion or a
    // repeated message does not replace it.
    return std::ranges::count(Consts::LOBBY_COVERS_ORDER, name) > 0 && !lobby.rooms.contains(name);
}

bool isPlayableGame(const TreeNode& game) {
    return std::ranges::count(Consts::VALID_GAME_IDS, Number::real(game.key)) > 0;
}

/// Below a stake come its filters, and below each filter its games.
void addRoom(LobbyModel& lobby, const std::string& name, const TreeNode& stake, const char* gameType) {
    // Only the first named filter that leads to a playable game is used; later filters of the
    // stake are ignored.
    const auto filter = std::ranges::find_if(stake.entries, [](const TreeNode& entry) {
        return !entry.key.empty() && std::ranges::any_of(entry.entries, isPlayableGame);
    });
    if (filter == stake.entries.end() || !isWanted(lobby, name))
        return;
    std::vector<std::string> parts = Str::split(filter->key, '|');
    // Missing parts become empty texts, so the three lookups below stay in range: the key "1"
    // gives "1", "" and "".
    parts.resize(filterPartCount);
    lobby.addRoom(name, Number::integer(stake.key), gameType, Number::integer(parts[minRank]),
                  Number::integer(parts[timeToPlay]), Number::integer(parts[timeToPlayFilterValue]));
}

} // namespace

void GetRoomsCommand::execute(const Message& message) {
    LobbyModel& lobby = *Manager::M().lobbyModel;
    for (const Param tree : {Param::ringTree, Param::tournamentTree}) {
        for (const TreeNode& category : TreeParser::parseTreeData(message.text(tree))) {
            for (const TreeNode& stake : category.entries) {
                if (category.key != SeatChoice::DEFAULT_CATEGORY)
                    addRoom(lobby, category.key, stake, Consts::GAME_TYPE_PROMOTION);
                else if (tree == Param::tournamentTree)
                    addRoom(lobby, stake.key, stake, Consts::GAME_TYPE_SINGLE);
            }
        }
    }
    Manager::C().lobbyController->addRooms();
}

} // namespace kestrova
