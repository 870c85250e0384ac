#pragma once

#include "common/utils/Cls.h"
#include "common/utils/Str.h"

#include <functional>

namespace kestrova {
class Container;
}

/// The diagnostic trace. A line belongs to a group, whose level sends it to the in-memory log, the console or both.
namespace kestrova::KSTrace {

inline constexpr int LOG_ONLY_LEVEL = 1;
inline constexpr int TRACE_ONLY_LEVEL = 2;
inline constexpr int LOG_AND_TRACE_LEVEL = 3;

inline constexpr char FLOW_LOG_GORUP_ID[] = "flow";
inline constexpr char DEBUG_LOG_GORUP_ID[] = "debug";
inline constexpr char COMMUNICATION_LOG_GORUP_ID[] = "communication";

using Console = std::function<void(const std::string& line)>;

void registerDebugGroup(const std::string& groupName, int level);
void registerUser(std::string userNick, bool allowConsoleTrace);

/// From now on the text is blanked out of every line, also in its percent-encoded form.
void hideSecret(const std::string& secret);

/// Replaces the console, which is the standard error stream at first; null silences it.
void setConsole(Console console);

void writeLine(std::string_view callerName, std::string_view group, const std::vector<std::string>& values);
void printLine(std::string_view callerName, const std::vector<std::string>& values);

/// A caller is `this` or a name.
template <class Caller>
std::string nameOf(const Caller& caller) {
    if constexpr (std::is_convertible_v<Caller, std::string_view>)
        return std::string{caller};
    else
        return Cls::getClassName(*caller);
}

/// Writes one line of texts and numbers.
template <class Caller, class... Values>
void trace(const Caller& caller, std::string_view group, const Values&... values) {
    writeLine(nameOf(caller), group, {Str::of(values)...});
}

/// Writes one line, with the milliseconds since the start, to the console alone: it belongs to no group and no user.
template <class Caller, class... Values>
void print(const Caller& caller, const Values&... values) {
    printLine(nameOf(caller), {Str::of(values)...});
}

std::string getLog();
void clearLog();

/// Empties a display container, if there is one.
void removeChildren(Container* container);

/// Forgets the groups, the user, the secrets and the log; the console stays.
void reset();

} // namespace kestrova::KSTrace
