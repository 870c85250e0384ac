/*
 * Stacks the layers of the display and swaps the login, lobby and table screens on the middle one.
 * `onCreated` adds the layers and `initComponents` builds the screens and shows the login; only
 * after that may `switchMidLayerView` run, since it uses the background and the header. `_screen`
 * remembers the screen on show, so that exactly that one is taken off at the next switch. The
 * preloader is slipped in below the final layer and hides the rest while it is up.
 */
#include "core/ManagerView.h"

#include "core/ManagerController.h"
#include "core/ManagerModel.h"
#include "models/TableModel.h"
#include "views/BackgroundView.h"
#include "views/Screen.h"
#include "views/lobby/HeaderView.h"
#include "views/lobby/LobbyView.h"
#include "views/lobby/SettingsView.h"
#include "views/lobby/SupportEmailsView.h"
#include "views/lobby/TutorialView.h"
#include "views/login/LoginView.h"
#include "views/login/PreloaderView.h"
#include "views/table/TableView.h"
#include "views/windows/GamesRulesWindow.h"
#include "views/windows/MessageWindowsManager.h"

namespace kestrova {

ManagerView::ManagerView(ManagerModel& models, ManagerController& controllers)
    : preloaderView(make<PreloaderView>(models.assetsModel)),
      messageWindowsManager(std::make_unique<MessageWindowsManager>()), _models(models), _controllers(controllers) {}

ManagerView::~ManagerView() = default;

void ManagerView::onCreated() {
    // The order of this list is the order of drawing, from the bottom up.
    for (const Ref<Container>& layer : {backLayer, midLayer, tableLayer, headerLayer, animLayer, frontLayer})
        addChild(layer);
    addChild(finalLayer);
    // Cards in flight must not swallow a touch meant for the table.
    animLayer->mouseEnabled = animLayer->mouseChildren = false;
}

void ManagerView::addPreloader() {
    // It hides them completely, so nothing is drawn for them meanwhile.
    showLayers(false);
    // Taking the final layer's index pushes that layer up by one: with the six layers at 0 to 5
    // and the final one at 6, the preloader gets 6 and the final layer 7.
    addChildAt(preloaderView, getChildIndex(*finalLayer));
}

void ManagerView::removePreloader() {
    preloaderView->removeFromParent();
    showLayers(true);
}

// Works on the children as they are, so the preloader and the final layer must be left out by
// name; otherwise a window that ends the run would vanish with the rest.
void ManagerView::showLayers(bool shown) {
    for (const Ref<DisplayObject>& layer : children())
        if (layer != preloaderView && layer != finalLayer)
            layer->setVisible(shown);
}

void ManagerView::initComponents() {
    Screen::place(*frontLayer);
    Screen::place(*finalLayer);
    tutorialView = make<TutorialView>();
    lobbyView = make<LobbyView>(_models.lobbyModel, *_controllers.lobbyController);
    settingsView = make<SettingsView>(_models.activePlayerModel);
    supportEmailsView = make<SupportEmailsView>(_models.lobbyModel);
    loginView = make<LoginView>(_models.lobbyModel);
    // Comes after the settings view is made, so that `showScreen` also sets that view invisible.
    showScreen(loginView);
    tableView = make<TableView>(_models.tableModel, *_controllers.tableController);
    headerView = headerLayer->add<HeaderView>(_models.activePlayerModel);
    headerView->setVisible(false);
    backgroundView = backLayer->add<BackgroundView>(_models.lobbyModel);
}

// An unknown name takes the former screen away and puts none in its place.
void ManagerView::switchMidLayerView(std::string_view viewName) {
    removePreloader();
    showScreen(screenNamed(viewName));
    backgroundView->switchBG(viewName);
    headerView->setMenuButtons();
}

void ManagerView::showSettingsView() {
    // `showScreen` hides an open settings view without removing it, so adding it to the layer is
    // not enough to show it again.
    settingsView->setVisible(true);
    midLayer->addChild(settingsView);
}

void ManagerView::removeSettingsView() {
    midLayer->removeChild(*settingsView);
}

void ManagerView::showTutorial(bool newUser) {
    frontLayer->addChild(tutorialView);
    tutorialView->playTutorial(newUser);
}

void ManagerView::closeTutorial() {
    frontLayer->removeChild(*tutorialView);
}

void ManagerView::showGamesRuleView() const {
    // Not every game has a page of rules; without one the call does nothing.
    if (const int gameId = _models.tableModel->gameId; GamesRulesWindow::hasPage(gameId))
        Window::open<GamesRulesWindow>(gameId);
}

Ref<DisplayObject> ManagerView::screenNamed(std::string_view viewName) const {
    if (viewName == "login")
        return loginView;
    if (viewName == "lobby")
        return lobbyView;
    if (viewName == "table")
        return tableView;
    return nullptr;
}

void ManagerView::showScreen(const Ref<DisplayObject>& screen) {
    // The member already holds the new screen when the former one is removed, so `showsScreen`
    // gives the new answer from then on. Showing the same screen again removes it and adds it
    // anew.
    if (const Ref<DisplayObject> former = std::exchange(_screen, screen))
        former->removeFromParent();
    // Open settings stay below the new screen, whose backdrop is on another layer and so would not cover them.
    if (settingsView)
        settingsView->setVisible(false);
    if (screen)
        midLayer->addChild(screen);
}

} // namespace kestrova
