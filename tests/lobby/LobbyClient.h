#pragma once

#include "common/utils/Str.h"
#include "common/utils/TextMap.h"
#include "controllers/LangController.h"
#include "core/Manager.h"
#include "core/ManagerController.h"
#include "core/ManagerModel.h"
#include "core/ManagerView.h"
#include "models/ActivePlayerModel.h"
#include "models/LobbyModel.h"
#include "support/TestClient.h"
#include "views/lobby/LobbyView.h"

#include <gmock/gmock.h>

namespace kestrova {

/// A client for the tests of the lobby screens. At its size, a pixel is two design units.
struct LobbyClient : TestClient {
    /// Five tournament rooms and the promotion room "J", of which "2500" and "25000" need more than rank 2.
    static constexpr char ROOMS[] = "AQ]]0[J{7500{0|0|0{3}}}[D{500{1|0|0{3}}1000{2|0|0{3}}2500{3|0|0{3}}"
                                    "5000{0|0|0{3}}25000{99|0|0{3}}}";

    void enterLobby(const TestAccount& account = {}) {
        logIn(account);
        lobby.send(ROOMS);
        lobby.takeReceived();
        audio.takePlayed();
    }

    /// Reaches the table screen; the table server says nothing.
    void sitDown() {
        Manager::V().lobbyView->sendFindSeatFromTutorial(false);
        lobby.send("AO]]0[111[7");
        EXPECT_TRUE(Manager::V().showsScreen("table"));
        advance();
    }

    void setBalance(int balance) { lobby.send("A4]]0[[[[" + std::to_string(balance)); }

    void changeLanguage(const std::string& lang) {
        Manager::C().langController->chnageLang(lang);
        advance();
    }

    void pickGame(int item) {
        tap("gameType_btn");
        advance(1s);
        tap("game_" + std::to_string(item));
        advance(1s);
    }

    void chooseFromMenu(const std::string& entry) {
        tap("options_btn");
        advance(600ms);
        tap("settingsMenu_mc." + entry + ".btn");
        advance(600ms);
    }

    static ActivePlayerModel& user() { return *Manager::M().activePlayerModel; }
    static std::string textOf(std::string_view key) { return Manager::M().textMap->getText(key); }
};

} // namespace kestrova
