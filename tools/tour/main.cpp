// Leads the real client, by touch, through every screen and window, and saves a picture of each.

#include "common/Consts.h"
#include "common/utils/Str.h"
#include "platform/Application.h"
#include "platform/data/Number.h"
#include "tour/Tour.h"

#include <algorithm>
#include <iostream>

using namespace kestrova;

namespace {

constexpr char USAGE[] = "usage: screenTour [FOLDER] [--lang en|fr|de|it|he] [--size WxH]\n";
constexpr int MIN_SIDE = 240;
constexpr int MAX_SIDE = 8192;

// Returns nothing for arguments it can't use, and main then prints the usage. When an option is
// repeated, the last one counts.
std::optional<TourOptions> parse(const std::vector<std::string>& arguments, const std::filesystem::path& home) {
    TourOptions options{.folder = home / "screens"};
    for (auto next = arguments.begin(); next != arguments.end(); ++next) {
        // An option at the very end has no value, so it passes both branches that need one and is
        // refused for its dash.
        const bool hasValue = next + 1 != arguments.end();
        if (*next == "--lang" && hasValue) {
            options.language = *++next;
        } else if (*next == "--size" && hasValue) {
            // 1024x768 gives two parts, while 1024x768x2 gives three and is refused.
            const std::vector<std::string> sides = Str::split(*++next, 'x');
            if (sides.size() != 2)
                return std::nullopt;
            options.width = Number::integer(sides[0]);
            options.height = Number::integer(sides[1]);
        } else if (!next->starts_with('-')) {
            options.folder = *next;
        } else {
            return std::nullopt;
        }
    }
    // Both limits are inclusive: 240x8192 fits, 239x1000 does not.
    const bool fits =
        std::min(options.width, options.height) >= MIN_SIDE && std::max(options.width, options.height) <= MAX_SIDE;
    if (!fits || std::ranges::count(Consts::VALID_LANGUAGES, options.language) == 0)
        return std::nullopt;
    return options;
}

} // namespace

int main(int count, char** arguments) {
    const Application application{true};
    // Leaves out the program's own name. The application must exist first, since the default
    // folder lies in its folder.
    const std::optional<TourOptions> options =
        parse({arguments + 1, arguments + count}, application.applicationFolder());
    if (!options) {
        std::cerr << USAGE;
        return 2;
    }
    // The Tour is built inside the try, so a folder that can't be created ends with code 1, as a
    // failed leg does.
    try {
        Tour tour{*options};
        // An exception in one leg skips the rest, which could not start from the right screen.
        for (const auto visit : {visitFirstStart, visitDailyBonus, visitLobby, visitMessageWindows, visitTables,
                                 visitCrowdedTables, visitLateOffers})
            visit(tour);
        std::cout << tour.pictureCount() << " pictures are in " << options->folder.string() << '\n';
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "The tour ended early: " << error.what() << '\n';
        return 1;
    }
}
