#pragma once

#include "platform/Device.h"

#include <memory>

class QGuiApplication;

namespace kestrova {

/// The process as a windowed program: its event loop, its folders and the device that it runs on.
class Application final : public Device {
public:
    struct Size {
        int width = 0;
        int height = 0;
    };

    /// A `headless` application needs no display and can only paint off the screen.
    explicit Application(bool headless = false);
    ~Application() override;

    /// Runs the event loop until the last window is closed or `quit` is called.
    int run();

    /// Where the packaged files are: beside the program, or in the shared folder of its installation.
    std::string applicationFolder() const;
    /// The user's standard folder for this program's data.
    std::string dataFolder() const;
    /// The stage size, in pixels, that suits the screen.
    Size preferredSize() const;

    std::string manufacturer() const override;
    void openAddress(const std::string& url) override;
    void quit() override;

private:
    std::unique_ptr<QGuiApplication> _application;
};

} // namespace kestrova
