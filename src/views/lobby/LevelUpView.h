#pragma once

#include "views/windows/Window.h"

namespace kestrova {

/// Congratulates the user on a new level or rank.
class LevelUpView final : public Window {
public:
    LevelUpView(int level, int bonus);

    /// Chips that came with the level; not shown.
    const int bonusAmount;
};

} // namespace kestrova
