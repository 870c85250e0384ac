/*
 * Drives start-up as steps that finish in no fixed order and meet at two gates. sendLogin is tried
 * when the skin, an identity or a server greeting arrives, and sends only when its conditions
 * hold. initLobby is tried when the texts load and on the graphics event, and goes on to openLobby
 * only when nothing is outstanding. The flags graphicLoaded, thirdPartyLoggedIn, guestLoggedIn and
 * _loginSent are shared between the steps, so a step must set its flag before it tries a gate.
 */
#include "controllers/StartupController.h"

#include "commands/thirdParty/AndroidStoreController.h"
#include "commands/thirdParty/FaceBookCommands.h"
#include "commands/thirdParty/IosStoreController.h"
#include "common/utils/KSTrace.h"
#include "common/utils/TextMap.h"
#include "controllers/AssetsController.h"
#include "controllers/AttributionController.h"
#include "controllers/ComController.h"
#include "controllers/Configuration.h"
#include "controllers/LangController.h"
#include "controllers/LobbyController.h"
#include "controllers/SharedObjectController.h"
#include "core/Manager.h"
#include "core/ManagerController.h"
#include "core/ManagerModel.h"
#include "core/ManagerView.h"
#include "models/ActivePlayerModel.h"
#include "models/AssetsModel.h"
#include "models/LobbyModel.h"
#include "models/TableModel.h"
#include "platform/net/Network.h"
#include "platform/services/DeviceServices.h"
#include "views/lobby/HeaderView.h"
#include "views/login/PreloaderView.h"

#include <algorithm>

namespace kestrova {
namespace {

constexpr Millis CONFIGURATION_RETRY_DELAY = 500ms;
constexpr char SOCIAL_ID_KEY[] = "fbLoginId";

SharedObjectController& store() {
    return *Manager::C().sharedObjectController;
}

/// The language becomes part of a file name, so it must be one of ours.
std::string validLanguage(const std::string& lang) {
    return std::ranges::count(Consts::VALID_LANGUAGES, lang) > 0 ? lang : "en";
}

// initLobby may come here several times before the lobby opens; only the first call creates and
// initialises the store. The reference is to the manager's own slot, so the assignment fills it.
void setUpStore() {
    std::unique_ptr<IThirdPartyStore>& controller = Manager::C().thirdPartyStoreController;
    if (controller)
        return;
    if (Manager::isIosDevice())
        controller = std::make_unique<IosStoreController>();
    else
        controller = std::make_unique<AndroidStoreController>();
    controller->initStore();
}

// Both values are stored per user, so extUserId must be set first. A sound switch that was never
// saved leaves the model's setting alone, and so does a deck style that is absent or 0.
void applyPreferences() {
    if (const std::optional<bool> soundOn = store().getParam<bool>("userSound"))
        Manager::M().lobbyModel->setSoundFXSettings(*soundOn);
    if (const int deckStyle = store().getParam<int>("userCardsPrefs").value_or(0); deckStyle != 0)
        Manager::M().tableModel->setUserCradsTypeSelection(deckStyle);
}

// Fields that are empty in pData keep their default: "7^^3^4^5^6" gives 7, 1, 3, 4, 5, 6. The
// result has six fields whatever the input, which loginParameters relies on when it indexes them.
std::vector<std::string> trackingFields(const std::string& pData) {
    std::vector<std::string> fields{"1", "1", "1", "0", "1", "1"};
    const Row given = Row::split(pData, '^');
    for (std::size_t i = 0; i < fields.size(); ++i)
        if (!given.text(i).empty())
            fields[i] = given.text(i);
    return fields;
}

// The values are told apart by position alone, so the empty ones must keep their places. Names and
// email are typed by people and lose any separator characters, which would otherwise shift the
// fields after them.
Row loginParameters(const ActivePlayerModel& user, const LobbyModel& lobby, int loginTry) {
    const auto plain = Message::withoutSeparators;
    const std::vector<std::string> tracking = trackingFields(user.pData);
    // Cut to one character, so "Male" is sent as "M"; an unset gender is sent as "M" too.
    const std::string_view gender = user.gender.empty() ? "M" : Str::first(user.gender, 1);
    // clang-format off
    return {user.extUserId, "", lobby.skinId, lobby.lobbyVersion, plain(user.firstName), plain(user.lastName), "",
            tracking[0], tracking[1], tracking[2], tracking[3], tracking[4], tracking[5],
            user.bonusCode, user.queryString, "", user.friendsNum, gender, plain(user.email), loginTry,
            user.birthday, user.extAvatarId()};
    // clang-format on
}

} // namespace

StartupController::StartupController() {
    _listeners.add({this, &StartupController::initLobby}, Manager::dispatcher(), Consts::GRAPHICS_LOADED_EVENT);
}

void StartupController::init() {
    Manager::V().addPreloader();
    setUpServices();
    if (Manager::ENV() == Consts::ENV_LOCAL)
        setPhpVars(Configuration::local(Manager::settings().localHost));
    else
        requestConfiguration();
}

void StartupController::setUpServices() {
    ManagerController& controllers = Manager::C();
    controllers.attributionController = std::make_unique<AttributionController>(*Manager::services().attribution);

    auto social = std::make_unique<FaceBookCommands>();
    social->setConnection([this] { onDoLoginSuccess(); });
    // Taken before the move below, after which social is null. The pointer does not own the
    // network, and onDoLoginSuccess checks it for null.
    _socialNetwork = social->fb();
    _listeners.add({this, &StartupController::uncoverLogin}, Manager::dispatcher(),
                   FaceBookCommands::SOCIAL_LOGIN_FAILED);
    controllers.thirdPartyCommansController = std::move(social);

    controllers.attributionController->start();
}

// A failed request and a reply that does not parse both end in retryConfiguration, which calls
// this again after 500 ms. There is no limit on the attempts, so start-up waits here until a
// configuration arrives.
void StartupController::requestConfiguration() {
    const auto onReply = [this](const std::string& reply) {
        if (const std::optional<Configuration> config = Configuration::parse(reply))
            setPhpVars(*config);
        else
            retryConfiguration("unusable reply");
    };
    _configuring = Network::current().send(
        {.url = Manager::settings().configUrl()},
        {.onComplete = onReply, .onError = [this](const std::string& reason) { retryConfiguration(reason); }});
}

void StartupController::retryConfiguration(const std::string& reason) {
    KSTrace::trace(this, KSTrace::FLOW_LOG_GORUP_ID, "no configuration", reason);
    _configuring = after(CONFIGURATION_RETRY_DELAY, [this] { requestConfiguration(); });
}

// The order matters. The skin id and the paths are stored before the loads that use them, the
// user's pData, bonus code and query string before a login can read them, and the server maps
// before the lobby connection is opened at the end.
void StartupController::setPhpVars(const Configuration& config) {
    LobbyModel& lobby = *Manager::M().lobbyModel;
    lobby.skinId = Manager::isIosDevice() ? "21" : "20";
    lobby.cacheId = config.version;
    lobby.onGameLoginFunc = config.onGameLogin;
    lobby.onGameStartFunc = config.onGameStart;
    lobby.basePath = config.resourcesRoot;
    lobby.materialsBasePath = config.materialsRoot;

    ActivePlayerModel& user = *Manager::M().activePlayerModel;
    user.pData = config.pData;
    user.bonusCode = config.bpc;
    user.queryString = config.eqs;

    Manager::C().lobbyComController->setServerMap(config.lobbyServers);
    Manager::C().tableComController->setServerMap(config.tableServers);
    loadSkin();
    loadTexts(config.lang);
    Manager::C().lobbyComController->connectToServer();
}

void StartupController::loadSkin() {
    Manager::M().assetsModel->setSkinId(Manager::M().lobbyModel->skinId);
    Manager::C().assetsController->load([this] { onGraphicLoadCompete(); },
                                        [this] { onLoadFailed(Manager::M().assetsModel->getUrl()); });
}

void StartupController::loadTexts(const std::string& configuredLang) {
    const std::string savedLang = store().getParam<std::string>("userLang", StoreScope::device).value_or("");
    // A saved language wins over the configured one, even when it is not valid: it then becomes
    // "en", not the configured language. It is stored per device because no user is known yet at
    // this point.
    Manager::M().lobbyModel->langId = validLanguage(savedLang.empty() ? configuredLang : savedLang);
    const std::string file = Manager::getBasePath() + TextMap::fileOf(Manager::M().lobbyModel->langId);
    // The failure callback holds its own copy of the file name, since it may run after this method
    // has returned.
    Manager::M().textMap->load(
        file, [this] { onTextMapLoadComplete(); }, [this, file] { onLoadFailed(file); });
}

void StartupController::onGraphicLoadCompete() {
    graphicLoaded = true;
    sendLogin();
}

// The texts are announced before the gate is tried, because initLobby may open the lobby straight
// away.
void StartupController::onTextMapLoadComplete() {
    LangController::announceTexts();
    initLobby();
}

void StartupController::onLoadFailed(const std::string& fileName) {
    // From here on uncoverLogin leaves the loading screen up, so a later login failure cannot wipe
    // the message. The preloader is added again because it may already have been removed.
    _loadFailed = true;
    Manager::V().addPreloader();
    // In English, like the progress: the texts may be what is missing.
    Manager::V().preloaderView->writeMessage("Cannot load " + fileName + "\nPlease install the game again.");
}

// Can be called at any time and in any order; whichever arrival is last gets through. The store is
// set up as soon as the login reply is in, even if the skin or the texts are still loading.
void StartupController::initLobby() {
    if (!Manager::M().activePlayerModel->loginReceived)
        return;
    setUpStore();
    if (graphicLoaded && Manager::M().textMapLoaded)
        openLobby();
}

void StartupController::openLobby() {
    // Without this, a later graphics event would run initLobby again and reopen the lobby.
    _listeners.remove({.type = Consts::GRAPHICS_LOADED_EVENT});
    Manager::C().lobbyController->sendGetRooms();
    Manager::C().lobbyController->sendGetTables();
    Manager::C().lobbyComController->startPingInterval();
    // After a redirect every reconnect logs in anew, which must not take a player away from a running game.
    if (Manager::V().showsScreen("table"))
        return;
    Manager::V().switchMidLayerView("lobby");

    constexpr char firstRunKey[] = "hadFirstRun";
    ActivePlayerModel& user = *Manager::M().activePlayerModel;
    user.hadFirstRun = store().getParam<bool>(firstRunKey).value_or(false);
    if (user.newUser || !user.hadFirstRun) {
        // Saved before the tutorial shows, so it counts as seen even if the user quits halfway.
        // The model keeps the old value: on a first run user.hadFirstRun stays false until it is
        // read again. A new user gets the tutorial whatever is stored.
        store().saveParam(firstRunKey, true);
        Manager::V().showTutorial(user.newUser);
    }
}

void StartupController::onDoLoginSuccess() {
    if (_socialNetwork)
        _profileRequest =
            _socialNetwork->requestProfile([this](const SocialProfile& profile) { logInWithProfile(profile); });
    else
        logInWithTestProfile();
}

void StartupController::logInWithProfile(const SocialProfile& profile) {
    // Set before setFbVars, which ends in sendLogin; that would refuse to send without an identity
    // flag.
    thirdPartyLoggedIn = true;
    store().saveParam(SOCIAL_ID_KEY, profile.id, StoreScope::device);
    // "Ann Lee" gives "Ann" and "Lee"; "Ann" alone gives an empty last name.
    const std::vector<std::string> words = Str::split(profile.name, ' ');
    setFbVars({.id = profile.id,
               .first_name = words[0],
               .last_name = words.size() > 1 ? words[1] : "",
               .email = profile.email});
}

void StartupController::logInWithTestProfile() {
    const Settings::TestProfile& profile = Manager::settings().testProfile;
    if (profile.id.empty()) {
        KSTrace::trace(this, KSTrace::FLOW_LOG_GORUP_ID, "the settings name no test profile");
        return uncoverLogin();
    }
    thirdPartyLoggedIn = true;
    setFbVars({.id = profile.id,
               .first_name = profile.firstName,
               .last_name = profile.lastName,
               .accessToken = profile.accessToken,
               .gender = "Male"});
}

void StartupController::uncoverLogin() {
    if (!_loadFailed)
        Manager::V().removePreloader();
}

void StartupController::setFbVars(const Identity& identity) {
    // Runs before the early return, so the token is kept out of the trace even when the identity
    // itself is turned down.
    KSTrace::hideSecret(identity.accessToken);
    // The table finds the user by this id, so it must stay the one that the server was given.
    if (_loginSent)
        return;
    KSTrace::registerUser(identity.first_name + ' ' + identity.last_name,
                          std::ranges::count(Manager::settings().allowTraceList, identity.id) > 0);

    ActivePlayerModel& user = *Manager::M().activePlayerModel;
    user.extUserId = identity.id;
    user.firstName = identity.first_name;
    user.lastName = identity.last_name;
    user.accessToken = identity.accessToken;
    user.gender = identity.gender;
    user.email = identity.email;
    user.birthday = identity.birthday;
    // Without an avatar id of its own, the identity's id serves as one.
    user.setExtAvatarId(identity.extAvatarId.empty() ? identity.id : identity.extAvatarId);
    // Must follow the new extUserId, from which the keys of the preferences are built.
    applyPreferences();
    sendLogin();
}

// Harmless to call too early or twice: it returns without a trace if the channel is down, nobody
// is identified, or the login has gone out. Whoever supplies the missing condition has to call it
// again.
void StartupController::sendLogin() {
    ComController& channel = *Manager::C().lobbyComController;
    const bool identified = thirdPartyLoggedIn || guestLoggedIn;
    if (!channel.isConnected() || !identified || _loginSent)
        return;
    _loginSent = true;
    awaitingLoginReply = true;
    channel.send("G0", loginParameters(*Manager::M().activePlayerModel, *Manager::M().lobbyModel, loginTry));
}

void StartupController::onLobbyGreeted() {
    // On a first connection _loginSent is still false and nothing changes. If the link drops after
    // the reply, with loginTry at 1, the flag stays true and sendLogin does nothing. If it drops
    // before the reply, or loginTry is 2, the flag is cleared and "G0" goes out again.
    if (awaitingLoginReply || loginTry > 1)
        _loginSent = false;
    sendLogin();
}

void StartupController::doLogout() {
    store().saveParam(LAST_LOGIN_KEY, "", StoreScope::device);
    store().saveParam(SOCIAL_ID_KEY, "", StoreScope::device);
    // A profile that arrived after the logout would otherwise go through logInWithProfile and
    // identify the user again.
    _profileRequest.cancel();
    Manager::C().thirdPartyCommansController->doLogout();
    Manager::V().headerView->removeUserImage();
    showLoginView();
    thirdPartyLoggedIn = false;
    guestLoggedIn = false;
    // Lets setFbVars accept another identity, which it refuses while this is true.
    _loginSent = false;
}

void StartupController::showLoginView() {
    if (Manager::V().showsScreen("table"))
        Manager::killTable();
    Manager::V().switchMidLayerView("login");
}

} // namespace kestrova
