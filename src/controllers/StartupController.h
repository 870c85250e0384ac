#pragma once

#include "common/utils/events/ListenerGroup.h"
#include "controllers/Identity.h"

namespace kestrova {

class SocialNetwork;
struct Configuration;
struct SocialProfile;

/// Takes the client from its first frame to the lobby, and out of it again. The configuration starts three loads:
/// the skin, the texts and the lobby connection with its login. The lobby opens when the last of them is in.
class StartupController {
public:
    /// The device's stored key for how the user last logged in; empty after a logout.
    static constexpr char LAST_LOGIN_KEY[] = "lastLogin";

    StartupController();

    void init();
    void setPhpVars(const Configuration& config);
    /// Opens the lobby if the skin, the texts and the login reply are all in.
    void initLobby();

    /// The social network has let the user in.
    void onDoLoginSuccess();
    /// Takes the loading screen off the login buttons, unless it has to name a file that did not load.
    void uncoverLogin();
    /// Does nothing once the login has gone out under an earlier identity.
    void setFbVars(const Identity& identity);
    /// Sends "G0" if the lobby server has greeted, the user has an identity, and the login is still due.
    void sendLogin();
    bool loginSent() const { return _loginSent; }
    /// A new lobby connection is ready. A login that the old one left unanswered is due again, and after a
    /// redirect every new connection hears it again.
    void onLobbyGreeted();

    void doLogout();
    /// Leaves an open table first.
    void showLoginView();

    /// The skin is in and the screens are built.
    bool graphicLoaded = false;
    bool thirdPartyLoggedIn = false;
    bool guestLoggedIn = false;
    /// 2 from the first redirect on.
    int loginTry = 1;
    /// From a "G0" until its reply.
    bool awaitingLoginReply = false;

private:
    void setUpServices();
    void requestConfiguration();
    void retryConfiguration(const std::string& reason);
    void loadSkin();
    void loadTexts(const std::string& configuredLang);
    void onGraphicLoadCompete();
    void onTextMapLoadComplete();
    void onLoadFailed(const std::string& fileName);
    void openLobby();
    void logInWithProfile(const SocialProfile& profile);
    void logInWithTestProfile();

    ListenerGroup _listeners;
    /// The configuration request, or the pause before it is sent again.
    Handle _configuring;
    /// Null on a desktop.
    SocialNetwork* _socialNetwork = nullptr;
    Handle _profileRequest;
    bool _loadFailed = false;
    /// Since the start, the last logout or the last greeting that asked for the login again.
    bool _loginSent = false;
};

} // namespace kestrova
