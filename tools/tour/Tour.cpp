/*
 * Drives the hosted client by taps and by letting time pass, and saves numbered pictures of its
 * stage. The constructor sets the size and language and clears old pictures before the first new
 * one is saved. waitFor and picture throw when an object is missing, which ends the tour in main.
 */
#include "tour/Tour.h"

#include "common/utils/Str.h"
#include "controllers/SharedObjectController.h"

#include <regex>

namespace kestrova {
namespace {

namespace fs = std::filesystem;

constexpr Millis MENU_TIME = 600ms;
constexpr Millis GLANCE = 50ms;
constexpr Millis PATIENCE = 1min;

// The whole name must match, as 001-lobby.png does, so other files in the folder stay.
void removePictures(const fs::path& folder) {
    const std::regex numbered{R"(\d{3}-[a-z0-9-]+\.png)"};
    for (const fs::directory_entry& entry : fs::directory_iterator{folder})
        if (std::regex_match(entry.path().filename().string(), numbered))
            fs::remove(entry);
}

} // namespace

Tour::Tour(const TourOptions& options) : _folder(options.folder) {
    width = options.width;
    height = options.height;
    settings.manufacturer = "Android";
    SharedObjectController{dataFolder, nullptr}.saveParam("userLang", options.language, StoreScope::device);
    fs::create_directories(_folder);
    removePictures(_folder);
}

// The first picture counts as 1001 and loses its leading digit, which gives 001.
void Tour::picture(const std::string& name, std::string_view subject) {
    // Saved first, so that a failure can be looked at.
    const std::string number = Str::of(1000 + ++_pictureCount).substr(1);
    screenshot((_folder / (number + '-' + name + ".png")).string());
    // Tested before the subject, so that the message gives the first error and not just a missing
    // object.
    if (!errors.empty())
        throw std::runtime_error("an error on the way to " + name + ": " + errors.front());
    if (!shows(subject))
        throw std::runtime_error(name + " does not show \"" + std::string{subject} + '"');
}

// Looks before it advances, so an object already shown costs no time.
void Tour::waitFor(std::string_view path) {
    for (const Millis deadline = clock.now() + PATIENCE; !shows(path); advance(GLANCE))
        if (clock.now() > deadline)
            throw std::runtime_error("waited in vain for \"" + std::string{path} + '"');
}

void Tour::openMenu() {
    tap("options_btn");
    advance(MENU_TIME);
}

void Tour::chooseFromMenu(const std::string& entry) {
    openMenu();
    tap("settingsMenu_mc." + entry + "_btn");
    advance(MENU_TIME);
}

} // namespace kestrova
