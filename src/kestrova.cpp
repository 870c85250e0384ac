/*
 * Starts the client from the command line. The arguments become an Options value, which leads to
 * the help text, the version or a running client. For the client, the settings and platform
 * services are built first, then the client itself and a window on its stage, and the
 * application's loop supplies the exit code. Standard exceptions from any of these steps end up in
 * main, which prints them and returns 2.
 */
#include "Main.h"
#include "common/utils/Str.h"
#include "platform/Application.h"
#include "platform/audio/SdlAudio.h"
#include "platform/display/StageWindow.h"
#include "platform/net/QtNetwork.h"
#include "platform/time/SystemClock.h"

#include <iostream>

using namespace kestrova;

namespace {

constexpr char USAGE[] = R"(usage: kestrova [--settings FILE] [--data-dir DIR] [--size WxH]

  --settings FILE  the settings, as in settings.example.json (default: settings.json)
  --data-dir DIR   where the local store is kept (default: the user's standard data folder)
  --size WxH       the size of the stage in pixels (default: what suits the screen)
  --help, --version
)";

// An empty folder or size leaves the choice to the application.
struct Options {
    std::string settingsFile = "settings.json";
    std::optional<std::string> dataFolder;
    std::optional<Application::Size> size;
    bool help = false;
    bool version = false;
};

Application::Size parseSize(const std::string& text) {
    constexpr int smallest = 200;
    constexpr int largest = 8192;
    const std::vector<std::string> sides = Str::split(text, 'x');
    // Both sides are read before the parts are counted. A lone "1024" is front and back at once,
    // and the count below refuses it. Sides of exactly 200 and 8192 are accepted.
    const Application::Size size{Number::integer(sides.front()), Number::integer(sides.back())};
    if (sides.size() != 2 || std::min(size.width, size.height) < smallest ||
        std::max(size.width, size.height) > largest)
        throw std::invalid_argument("--size takes a size such as 1024x768");
    return size;
}

Options parseOptions(const std::vector<std::string>& arguments) {
    Options options;
    for (auto argument = arguments.begin(); argument != arguments.end(); ++argument) {
        const std::string& option = *argument;
        // Moves the loop's own iterator, so that the value is not read as the next option. The
        // option's name still refers to the earlier element and can be used in the message.
        const auto value = [&] {
            if (++argument == arguments.end())
                throw std::invalid_argument(option + " needs a value");
            return *argument;
        };
        if (option == "--settings")
            options.settingsFile = value();
        else if (option == "--data-dir")
            options.dataFolder = value();
        else if (option == "--size")
            options.size = parseSize(value());
        else if (option == "--help")
            options.help = true;
        else if (option == "--version")
            options.version = true;
        else
            throw std::invalid_argument("unknown option " + option + "; see --help");
    }
    return options;
}

// Locals are destroyed in reverse order: the window goes before the client whose stage it shows,
// and the client before the audio and the application that it was given.
int runClient(const Options& options) {
    Settings settings = Settings::load(options.settingsFile);
    Application application;
    SystemClock clock;
    QtNetwork network;
    SdlAudio audio;
    const Application::Size size = options.size.value_or(application.preferredSize());
    Main client{std::move(settings),
                {.device = application,
                 .audio = audio,
                 .applicationFolder = application.applicationFolder(),
                 .dataFolder = options.dataFolder.value_or(application.dataFolder()),
                 .stageWidth = size.width,
                 .stageHeight = size.height}};
    const StageWindow window{client.stage(), "Kestrova"};
    return application.run();
}

} // namespace

int main(int count, char** arguments) {
    try {
        const Options options = parseOptions({arguments + 1, arguments + count});
        // The whole line has been parsed by now, so an unknown option fails even beside --help.
        // Help wins over the version.
        if (options.help)
            std::cout << USAGE;
        else if (options.version)
            std::cout << "Kestrova " << Consts::APPLICATION_VERSION << '\n';
        else
            return runClient(options);
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "kestrova: " << error.what() << '\n';
        return 2;
    }
}
