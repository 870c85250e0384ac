/*
 * Shows the settings for sound, deck and language and passes the user's choices on. A tap on the
 * sound or deck controls changes a model and stores the value, and the picture follows from the
 * model's update event rather than from the tap, so changes made elsewhere show up as well.
 * Language goes to its own controller, and no listener here moves the marker afterwards, which is
 * why setLangIcon is public.
 */
#include "views/lobby/SettingsView.h"

#include "controllers/LangController.h"
#include "controllers/SharedObjectController.h"
#include "core/Manager.h"
#include "core/ManagerController.h"
#include "core/ManagerModel.h"
#include "core/ManagerView.h"
#include "models/ActivePlayerModel.h"
#include "models/AssetsModel.h"
#include "models/LobbyModel.h"
#include "models/TableModel.h"
#include "platform/display/Button.h"
#include "platform/input/PointerEvent.h"
#include "views/Labels.h"
#include "views/Screen.h"

#include <algorithm>

namespace kestrova {

using namespace Consts;

namespace {

constexpr double TOP = 200;
constexpr double FIRST_FLAG_X = -463;
constexpr double FLAG_SPACING = 182;

} // namespace

SettingsView::SettingsView(const Ref<ActivePlayerModel>& user)
    : ViewBase(user), _mc(AssetsModel::SettingsView_mc.create()) {
    name = "settingsView";
}

void SettingsView::onCreated() {
    addChild(Screen::makeBlocker());
    addChild(_mc);
    _mc->setY(TOP);
    Screen::place(*this);

    // The listeners report only later changes, so the present state has to be drawn once here.
    showDeck();
    showSound();
    setLangIcon();
    Labels::bind(*_mc, {{"title_lbl", "settings_lbl"},
                        {"titleShadow_lbl", "settings_lbl"},
                        {"sound_lbl"},
                        {"display_lbl"},
                        {"language_lbl"},
                        {"btn_mc.btn_lbl", "ok_lbl"},
                        {"btn_mc.btnShadow_lbl", "ok_lbl"}});
    subscribe();
}

void SettingsView::setLangIcon() {
    const auto found = std::ranges::find(VALID_LANGUAGES, Manager::M().lobbyModel->langId);
    // A language that is not in the list gets position -1, which puts the marker one space left of
    // the first flag, at -463 - 182 = -645. The third language has position 2 and puts it at -463
    // + 364 = -99.
    const auto position = found == VALID_LANGUAGES.end() ? -1 : found - VALID_LANGUAGES.begin();
    _mc->child("selectedFlag_mc")->setX(FIRST_FLAG_X + FLAG_SPACING * static_cast<double>(position));
}

void SettingsView::subscribe() {
    const auto onTap = [this](std::string_view path, Listener handler) {
        listeners.add(std::move(handler), *_mc->child(path), PointerEvent::CLICK);
    };
    for (const char* path : {"close_btn", "btn_mc.btn"})
        onTap(path, [] { Manager::V().removeSettingsView(); });
    onTap("displayCheckboxes_mc.cards_btn", [] { chooseDeck(TWO_COLORS_DECK); });
    onTap("displayCheckboxes_mc.tiles_btn", [] { chooseDeck(TILES_DECK); });
    // The artwork needs a clip called after each code, such as "en_flag_mc" for "en", so a new
    // language needs a new flag there. Each handler holds its own copy of the code and does not
    // depend on the loop variable.
    for (const std::string_view code : VALID_LANGUAGES)
        onTap(std::string{code} + "_flag_mc", [code] { Manager::C().langController->chnageLang(std::string{code}); });

    // The end of any touch counts, so that the switch can be slid as well as tapped.
    listeners.add({this, &SettingsView::switchSound}, *_mc->child("soundSwitch_mc"), PointerEvent::TOUCH_END);
    listeners.add({this, &SettingsView::showSound}, *Manager::M().lobbyModel, SOUND_FX_SETTINGS_UPDATE);
    listeners.add({this, &SettingsView::showDeck}, *Manager::M().tableModel, DECK_SETTINGS_UPDATE);
}

void SettingsView::showSound() {
    _mc->clip("soundSwitch_mc")->gotoAndStop(Manager::M().lobbyModel->soundFXSettings() ? "on" : "off");
}

void SettingsView::showDeck() {
    const int style = Manager::M().tableModel->userCradsTypeSelection();
    // Other styles have no check box here and leave the clip on the frame it shows.
    if (style == TWO_COLORS_DECK || style == TILES_DECK)
        _mc->clip("displayCheckboxes_mc")->gotoAndStop(style == TILES_DECK ? "tiles" : "cards");
}

void SettingsView::switchSound() {
    LobbyModel& lobby = *Manager::M().lobbyModel;
    lobby.setSoundFXSettings(!lobby.soundFXSettings());
    // The value is read back from the model after the switch, so the stored setting matches what
    // the model holds.
    Manager::C().sharedObjectController->saveParam("userSound", lobby.soundFXSettings());
}

// Works on the model and the store alone, so the listeners in subscribe can call it without
// capturing the view.
void SettingsView::chooseDeck(int style) {
    Manager::M().tableModel->setUserCradsTypeSelection(style);
    Manager::C().sharedObjectController->saveParam("userCardsPrefs", style);
}

} // namespace kestrova
