/*
 * Converts between a message and its text, in which "]" parts code, token and parameters, and "["
 * parts the parameters from each other.
 */
#include "common/communication/Message.h"

namespace kestrova {
namespace {

constexpr char SECTION_SEPARATOR = ']';
constexpr char PARAMETER_SEPARATOR = '[';

} // namespace

std::optional<Message> Message::parse(std::string_view body) {
    enum Section { code, token, parameters };
    const std::vector<std::string> sections = Str::split(body, SECTION_SEPARATOR);
    // Both "]" are required even when token and parameters are empty; sections after the third are
    // ignored.
    if (sections.size() <= parameters)
        return std::nullopt;
    // An empty section gives a row of size 0, not one empty parameter.
    return Message{sections[code], sections[token],
                   sections[parameters].empty() ? Row{} : Row::split(sections[parameters], PARAMETER_SEPARATOR)};
}

std::string Message::body() const {
    return _code + SECTION_SEPARATOR + _loginToken + SECTION_SEPARATOR + _params.join(PARAMETER_SEPARATOR);
}

std::string Message::withoutSeparators(std::string text) {
    std::erase_if(text, [](char c) { return std::string_view{"][^~"}.find(c) != std::string_view::npos; });
    return text;
}

std::string Message::describe() const {
    // The login token is left out, so trace lines built from this text do not carry it.
    return _code + ' ' + _params.join(PARAMETER_SEPARATOR);
}

} // namespace kestrova
