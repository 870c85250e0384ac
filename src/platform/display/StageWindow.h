#pragma once

#include <memory>
#include <string>

namespace kestrova {

class Stage;

/// A window on the screen that shows a stage, scaled to fit, and feeds it the user's input.
class StageWindow {
public:
    StageWindow(Stage& stage, const std::string& title);
    ~StageWindow();

private:
    class Native;

    std::unique_ptr<Native> _native;
};

} // namespace kestrova
