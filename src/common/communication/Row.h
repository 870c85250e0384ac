#pragma once

#include "common/utils/Str.h"

#include <concepts>

namespace kestrova {

class Row;

/// The place of a parameter or a field, from 0: a whole number or an enumerator.
struct Position {
    template <class Index>
    requires std::integral<Index> || std::is_enum_v<Index> Position(Index place)
        : index(static_cast<std::size_t>(place)) {}

    std::size_t index;
};

/// One parameter of a message or one field of a row, as it travels: a text, a number or a list of rows.
struct Field {
    template <class Value>
    requires std::convertible_to<Value, std::string_view> || std::is_arithmetic_v<Value> || std::is_enum_v<Value>
    Field(const Value& value) : written(Str::of(value)) {
        static_assert(!std::is_same_v<Value, bool>, "the servers know no truth values: write 0 or 1");
    }
    Field(const std::vector<Row>& rows);

    bool operator==(const Field&) const = default;

    std::string written;
};

/// Fields in order, read through accessors that cannot fail: what is missing is empty, and a non-number is 0.
class Row {
public:
    Row() = default;
    Row(std::initializer_list<Field> fields) : _fields(fields) {}

    /// The fields between the separators of `text`.
    static Row split(std::string_view text, char separator);
    std::string join(char separator) const;

    void add(Field field) { _fields.push_back(std::move(field)); }

    std::size_t size() const { return _fields.size(); }
    /// Of a list, its fields separated by commas; so the empty list "~" is the empty text.
    std::string text(Position position) const;
    int integer(Position position) const;
    double real(Position position) const;
    /// None when the field is not a list.
    std::vector<Row> rows(Position position) const;
    std::vector<std::string> texts() const;

    bool operator==(const Row&) const = default;

private:
    std::string_view written(Position position) const;

    std::vector<Field> _fields;
};

} // namespace kestrova
