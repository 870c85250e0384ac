/*
 * Composes diagnostic lines, masks secrets in their values, and sends them to a bounded log in
 * memory, to a replaceable console or to both. The level registered for a group decides where its
 * lines go, so a group must be registered before anything is written to it. Masking happens while
 * a line is composed, so a secret has to be registered before the first line that may contain it.
 */
#include "common/utils/KSTrace.h"

#include "platform/display/Container.h"
#include "platform/net/Url.h"
#include "platform/time/Clock.h"
#include "platform/time/LocalTime.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <set>

namespace kestrova::KSTrace {
namespace {

struct State {
    std::map<std::string, int, std::less<>> debugGroups;
    std::string nick;
    bool consoleTrace = true;
    /// In descending order, so that a secret is hidden before another that is only its beginning.
    std::set<std::string, std::greater<>> secrets;
    std::vector<std::string> log;
};

// The console is kept outside this state, which is why a reset can assign a fresh state and leave
// the console in place.
State state;
Console console = [](const std::string& line) { std::fprintf(stderr, "%s\n", line.c_str()); };

std::string withoutSecrets(std::string text) {
    for (const std::string& secret : state.secrets)
        text = Str::replace(text, secret, "***");
    return text;
}

/// Names and messages come from outside; they must neither forge a line nor steer the terminal.
std::string withoutControlCharacters(std::string line) {
    // Compared as unsigned, the bytes of non-ASCII UTF-8 text are 128 and up and stay; as negative
    // signed values they would be blanked.
    const auto isControl = [](unsigned char c) { return c < ' '; };
    std::ranges::replace_if(line, isControl, ' ');
    return line;
}

std::string compose(const std::string& head, std::string_view callerName, const std::vector<std::string>& values) {
    // Secrets are masked before control characters become spaces, since a secret that contains one
    // would no longer match afterwards.
    return withoutControlCharacters(head + " - " + std::string{callerName} +
                                    " :: " + withoutSecrets(Str::separated(values, ",")));
}

/// The start of the run is always kept, and of the rest the most recent lines.
void appendToLog(const std::string& line) {
    constexpr std::size_t limit = 600;
    constexpr int kept = 100;
    constexpr int dropped = 200;
    // At 601 lines, those at 100 to 299 are erased; 401 remain, and the new line makes 402.
    if (state.log.size() > limit)
        state.log.erase(state.log.begin() + kept, state.log.begin() + kept + dropped);
    state.log.push_back(line);
}

} // namespace

void registerDebugGroup(const std::string& groupName, int level) {
    state.debugGroups[groupName] = level;
}

void registerUser(std::string userNick, bool allowConsoleTrace) {
    state.nick = std::move(userNick);
    state.consoleTrace = allowConsoleTrace;
}

void hideSecret(const std::string& secret) {
    // Where encoding changes nothing, both forms are equal and the set keeps one.
    state.secrets.insert({secret, Url::percentEncode(secret)});
}

void setConsole(Console newConsole) {
    console = std::move(newConsole);
}

void writeLine(std::string_view callerName, std::string_view group, const std::vector<std::string>& values) {
    // A line of an unregistered group is dropped before any text is composed.
    const auto registered = state.debugGroups.find(group);
    if (registered == state.debugGroups.end())
        return;
    const int level = registered->second;
    const std::string line = compose("(" + state.nick + ") " + LocalTime::stamp(), callerName, values);
    if (level == LOG_ONLY_LEVEL || level == LOG_AND_TRACE_LEVEL)
        appendToLog(line);
    // The user's setting silences only the console; the log above is written regardless of it.
    if ((level == TRACE_ONLY_LEVEL || level == LOG_AND_TRACE_LEVEL) && state.consoleTrace && console)
        console(line);
}

void printLine(std::string_view callerName, const std::vector<std::string>& values) {
    if (console)
        console(
            compose(Str::of(Clock::exists() ? std::floor(Clock::current().now().count()) : 0.0), callerName, values));
}

std::string getLog() {
    return Str::separated(state.log, "\n");
}

void clearLog() {
    state.log.clear();
}

void removeChildren(Container* container) {
    if (container)
        container->removeChildren();
}

void reset() {
    state = {};
}

} // namespace kestrova::KSTrace
