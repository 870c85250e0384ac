#pragma once

#include "views/windows/Window.h"

namespace kestrova {

/// The rules of one game on one page, in the language of the moment at which it opens.
class GamesRulesWindow final : public Window {
public:
    /// Whether the skin has a page for the game. No window can be made for any other.
    static bool hasPage(int gameId);

    explicit GamesRulesWindow(int gameId);

private:
    void writeCommonTexts();
    void writeGinTexts(std::string_view titleKey, std::string_view knockKey);
    void writeRummyTexts();
    void writeJokerTexts(std::string_view titleKey, std::string_view openingKey);
};

} // namespace kestrova
