#pragma once

#include "common/communication/Row.h"

#include <optional>

namespace kestrova {

/// One message of the lobby or table protocol, such as `Message{"BA", token, {tableId, CMD_DISCARD, "5H"}}`.
class Message {
public:
    explicit Message(std::string code, std::string loginToken = "", Row params = {})
        : _code(std::move(code)), _loginToken(std::move(loginToken)), _params(std::move(params)) {}

    /// The message of a body text, "code]token]parameter[parameter"; none when it has fewer than two "]".
    static std::optional<Message> parse(std::string_view body);
    std::string body() const;

    /// The protocol has no escaping, so outside text must lose the four separators before it becomes a parameter.
    static std::string withoutSeparators(std::string text);

    const std::string& code() const { return _code; }
    const std::string& loginToken() const { return _loginToken; }
    const Row& params() const { return _params; }

    /// The parameters, read as the fields of a `Row` are.
    std::size_t size() const { return _params.size(); }
    std::string text(Position position) const { return _params.text(position); }
    int integer(Position position) const { return _params.integer(position); }
    double real(Position position) const { return _params.real(position); }
    std::vector<Row> rows(Position position) const { return _params.rows(position); }

    /// The code and the parameters, for the trace.
    std::string describe() const;

private:
    std::string _code;
    std::string _loginToken;
    Row _params;
};

} // namespace kestrova
