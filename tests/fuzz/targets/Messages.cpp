#include "common/communication/Row.h"
#include "common/utils/Str.h"
#include "core/Manager.h"
#include "core/ManagerModel.h"
#include "fuzz/targets/ClientTarget.h"
#include "models/TableModel.h"
#include "platform/data/Number.h"

#include <algorithm>

namespace kestrova {
namespace {

constexpr std::size_t MAX_STEPS = 120;
/// Of all the waiting in one input.
constexpr Millis MAX_TIME = 60s;

/// The input is a script with one step to a line. Whatever is none of these is passed over:
///
///     lobby BODY, table BODY    a message from that server
///     drop lobby, drop table    it closes the connection
///     game ID                   the game that the player has asked for
///     wait MILLISECONDS
///     press X Y, move X Y, release
///     touch SEED                a few random touches
class Messages final : public ClientTarget {
    void feed(std::string_view input) override {
        std::vector<std::string> lines = Str::split(input, '\n');
        lines.resize(std::min(lines.size(), MAX_STEPS));
        _timeLeft = MAX_TIME;
        for (const std::string_view line : lines) {
            const std::size_t blank = line.find(' ');
            step(line.substr(0, blank), blank == std::string_view::npos ? "" : line.substr(blank + 1));
        }
        advance(1s);
    }

    void step(std::string_view verb, std::string_view rest) {
        if (verb == "lobby")
            deliver(lobby, rest);
        else if (verb == "table")
            deliver(table, rest);
        else if (verb == "drop")
            (rest == "lobby" ? lobby : table).drop();
        else if (verb == "game" && !table.connected())
            Manager::M().tableModel->gameId = Number::integer(rest);
        else if (verb == "wait")
            wait(Millis{Number::real(rest)});
        else if (verb == "press")
            press(pointAt(rest));
        else if (verb == "move")
            stage().pointer().move(pointAt(rest));
        else if (verb == "release")
            release();
        else if (verb == "touch")
            touchAround(static_cast<std::size_t>(Number::integer(rest)), 4);
    }

    void wait(Millis time) {
        time = std::clamp(time, Millis{}, _timeLeft);
        _timeLeft -= time;
        advance(time);
    }

    Point pointAt(std::string_view text) const {
        const Row place = Row::split(text, ' ');
        return {std::clamp<double>(place.real(0), 0, width), std::clamp<double>(place.real(1), 0, height)};
    }

    Millis _timeLeft{};
};

} // namespace

std::unique_ptr<FuzzTarget> makeMessagesTarget() {
    return std::make_unique<Messages>();
}

} // namespace kestrova
