#pragma once

#include "platform/display/Container.h"

namespace kestrova {

class BackgroundView;
class HeaderView;
class LobbyView;
class LoginView;
class ManagerController;
class ManagerModel;
class MessageWindowsManager;
class PreloaderView;
class SettingsView;
class SupportEmailsView;
class TableView;
class TutorialView;

/// The root of everything shown: six layers, the screens that come and go on them, the loading screen above them
/// and, above all, the windows that end the run.
class ManagerView final : public Container {
public:
    ManagerView(ManagerModel& models, ManagerController& controllers);
    ~ManagerView() override;

    void onCreated() override;

    /// The loading screen lies above the six layers and hides them.
    void addPreloader();
    void removePreloader();

    /// Builds the screens, once the skin has loaded.
    void initComponents();
    /// Shows the screen "login", "lobby" or "table" in place of the one before.
    void switchMidLayerView(std::string_view viewName);
    bool showsScreen(std::string_view viewName) const { return _screen && _screen == screenNamed(viewName); }

    void showSettingsView();
    void removeSettingsView();
    void showTutorial(bool newUser);
    void closeTutorial();
    /// Opens the rules of the table's game, if it has a page.
    void showGamesRuleView() const;

    /// From the bottom to the top. The front layer counts in design units from the top centre of the screen.
    const Ref<Container> backLayer = make<Container>();
    const Ref<Container> midLayer = make<Container>();
    const Ref<Container> tableLayer = make<Container>();
    const Ref<Container> headerLayer = make<Container>();
    const Ref<Container> animLayer = make<Container>();
    const Ref<Container> frontLayer = make<Container>();
    /// The windows that tell the player that the run is over, whose button ends it: they must be reached even
    /// behind the loading screen. It counts in design units like the front layer.
    const Ref<Container> finalLayer = make<Container>();

    const Ref<PreloaderView> preloaderView;
    const std::unique_ptr<MessageWindowsManager> messageWindowsManager;

    // The screens; null until `initComponents`.
    Ref<LoginView> loginView;
    Ref<BackgroundView> backgroundView;
    Ref<LobbyView> lobbyView;
    Ref<TableView> tableView;
    Ref<HeaderView> headerView;
    Ref<TutorialView> tutorialView;
    Ref<SettingsView> settingsView;
    Ref<SupportEmailsView> supportEmailsView;

private:
    Ref<DisplayObject> screenNamed(std::string_view viewName) const;
    void showLayers(bool shown);
    void showScreen(const Ref<DisplayObject>& screen);

    ManagerModel& _models;
    ManagerController& _controllers;
    /// The login, lobby or table view. An open settings view shares their layer but is not the screen.
    Ref<DisplayObject> _screen;
};

} // namespace kestrova
