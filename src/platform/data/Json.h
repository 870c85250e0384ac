#pragma once

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kestrova {

/// A value of a JSON document from outside, read through accessors that cannot fail: whatever is missing or of
/// another kind reads as null, empty or 0. Copies are cheap and share the document.
class Json {
public:
    /// Null.
    Json() = default;

    /// None for text that is not JSON or is nested unreasonably deep.
    static std::optional<Json> parse(std::string_view text);

    bool isNull() const;
    bool isObject() const;
    bool isArray() const;
    bool isText() const;
    bool isNumber() const;
    bool isFlag() const;

    Json operator[](std::string_view key) const;
    /// The elements of an array.
    std::vector<Json> items() const;
    /// The members of an object, ordered by key.
    std::vector<std::pair<std::string, Json>> members() const;

    /// A text as it is, a number in decimal, "true" or "false".
    std::string text(std::string_view otherwise = "") const;
    /// A number, or a text that spells one.
    double real(double otherwise = 0) const;
    int integer(int otherwise = 0) const;
    bool flag(bool otherwise = false) const;
    /// Whether the value is anything but null, false, 0 or the empty text.
    bool truthy() const;

    /// The value as JSON text.
    std::string dump() const;

private:
    explicit Json(std::shared_ptr<const nlohmann::json> value) : _value(std::move(value)) {}
    Json inner(const nlohmann::json& value) const { return Json{{_value, &value}}; }

    std::shared_ptr<const nlohmann::json> _value;
};

} // namespace kestrova
