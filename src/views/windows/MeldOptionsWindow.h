#pragma once

#include "gameEngine/MeldOption.h"
#include "views/windows/Window.h"

namespace kestrova {

/// Lets the user choose where jokers stand: one line of cards for each reading that the rules allow.
class MeldOptionsWindow : public Window {
public:
    /// The type is `MELDS_OPTIONS_TYPE_MELDS` or `MELDS_OPTIONS_TYPE_ADDS`.
    MeldOptionsWindow(std::vector<MeldOption> options, std::string_view type);

private:
    void addLine(int index);
    void choose(int index);
    void onClose();

    std::vector<MeldOption> _options;
    std::string _type;
};

} // namespace kestrova
