#include "support/TestClient.h"

#include "common/utils/TextMap.h"
#include "controllers/AssetsController.h"
#include "controllers/LangController.h"
#include "core/Manager.h"
#include "core/ManagerController.h"
#include "core/ManagerModel.h"
#include "models/AssetsModel.h"

#include <gtest/gtest.h>

namespace kestrova {

TestClient::TestClient() {
    settings = {.env = Consts::ENV_DEV,
                .cipherKey = TEST_CIPHER_KEY,
                .webHost = "web.test",
                .materialsHost = "materials.test",
                .supportHost = "support.test",
                .fbUrl = "http://pictures.test/",
                .yahooUrl = "http://backend.test/avatar/",
                .standInServices = true};
}

TestClient::~TestClient() {
    stop();
    for (const std::string& error : errors)
        ADD_FAILURE() << "uncaught error: " << error;
}

void TestClient::load() {
    start();
    Manager::M().assetsModel->setSkinId("20");
    Manager::C().assetsController->load();
    Manager::M().textMap->load(TextMap::fileOf("en"), LangController::announceTexts);
    advance();
}

} // namespace kestrova
