#pragma once

#include "common/views/ViewBase.h"

namespace kestrova {

class ActivePlayerModel;

/// The sound switch and the choices of deck and language. A change takes effect, and is stored, at once.
class SettingsView final : public ViewBase {
public:
    explicit SettingsView(const Ref<ActivePlayerModel>& user);
    void onCreated() override;

    /// Puts the marker on the flag of the current language.
    void setLangIcon();

private:
    void subscribe();
    void showSound();
    void showDeck();
    void switchSound();
    static void chooseDeck(int style);

    const Ref<Clip> _mc;
};

} // namespace kestrova
