/*
 * Checks and parses outside text into a document that is then shared, read-only, by the `Json`
 * values taken from it. A child value points into the document and keeps the whole of it alive.
 * Accessors test the kind first and fall back to null, an empty list or the caller's default, so a
 * chain such as `a["b"]["c"]` needs no checks in between.
 */
#include "platform/data/Json.h"

#include "platform/data/Number.h"

#include <nlohmann/json.hpp>

namespace kestrova {
namespace {

/// Copying and printing a document recurse, so its depth is bounded before it is built.
bool nestedTooDeep(std::string_view text) {
    constexpr int maxDepth = 100;
    int depth = 0;
    bool inText = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // Brackets within a text do not count, and the character after a backslash is skipped, so
        // an escaped quote does not end the text.
        if (c == '"')
            inText = !inText;
        else if (inText)
            i += c == '\\' ? 1 : 0;
        else if (c == ']' || c == '}')
            --depth;
        else if ((c == '[' || c == '{') && ++depth > maxDepth)
            return true;
    }
    // Unbalanced brackets may pass here; the parser refuses them.
    return false;
}

} // namespace

std::optional<Json> Json::parse(std::string_view text) {
    if (nestedTooDeep(text))
        return std::nullopt;
    // With exceptions off, malformed text gives a discarded value instead of a throw.
    auto document = std::make_shared<const nlohmann::json>(nlohmann::json::parse(text, nullptr, false));
    return document->is_discarded() ? std::nullopt : std::optional{Json{std::move(document)}};
}

bool Json::isNull() const {
    return !_value || _value->is_null();
}

bool Json::isObject() const {
    return _value && _value->is_object();
}

bool Json::isArray() const {
    return _value && _value->is_array();
}

bool Json::isText() const {
    return _value && _value->is_string();
}

bool Json::isNumber() const {
    return _value && _value->is_number();
}

bool Json::isFlag() const {
    return _value && _value->is_boolean();
}

Json Json::operator[](std::string_view key) const {
    if (!isObject())
        return {};
    const auto found = _value->find(key);
    return found == _value->end() ? Json{} : inner(*found);
}

std::vector<Json> Json::items() const {
    std::vector<Json> result;
    if (isArray())
        for (const nlohmann::json& item : *_value)
            result.push_back(inner(item));
    return result;
}

std::vector<std::pair<std::string, Json>> Json::members() const {
    std::vector<std::pair<std::string, Json>> result;
    if (isObject())
        for (const auto& member : _value->items())
            result.emplace_back(member.key(), inner(member.value()));
    return result;
}

std::string Json::text(std::string_view otherwise) const {
    if (isText())
        return _value->get<std::string>();
    // A float goes through `Number::text` because a dump of 1000.0 would keep the ".0"; an integer
    // is dumped with its digits exact.
    if (isNumber() && _value->is_number_float())
        return Number::text(real());
    return isNumber() || isFlag() ? dump() : std::string{otherwise};
}

double Json::real(double otherwise) const {
    if (isNumber())
        return _value->get<double>();
    return isText() ? Number::parse(text()).value_or(otherwise) : otherwise;
}

int Json::integer(int otherwise) const {
    return Number::integer(real(otherwise));
}

bool Json::flag(bool otherwise) const {
    return isFlag() ? _value->get<bool>() : otherwise;
}

bool Json::truthy() const {
    // A text is judged by its emptiness and not as a number, so "0" is true; so is an empty array.
    return isArray() || isObject() || flag() || (isText() ? !text().empty() : real() != 0);
}

std::string Json::dump() const {
    return _value ? _value->dump() : "null";
}

} // namespace kestrova
