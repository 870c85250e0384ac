/*
 * Reads and writes rows of fields, where a field may itself hold a list of rows. Each field is
 * kept as written and parsed again at every read, so a caller that needs a list repeatedly should
 * keep the result of `rows()`. Reads go through `written()`, which gives empty text for a position
 * past the end.
 */
#include "common/communication/Row.h"

namespace kestrova {
namespace {

constexpr char FIELD_SEPARATOR = '^';
constexpr char ROW_END = '~';

bool isList(std::string_view written) {
    return written.find(FIELD_SEPARATOR) != std::string_view::npos || written.find(ROW_END) != std::string_view::npos;
}

} // namespace

Field::Field(const std::vector<Row>& rows) {
    // The rows {1, 2} and {3} become "1^2~3~". No rows become "~", which keeps an empty list
    // distinct from an empty text.
    for (const Row& row : rows)
        written += row.join(FIELD_SEPARATOR) + ROW_END;
    if (rows.empty())
        written = ROW_END;
}

Row Row::split(std::string_view text, char separator) {
    Row row;
    for (const std::string& piece : Str::split(text, separator))
        row.add(piece);
    return row;
}

std::string Row::join(char separator) const {
    std::string joined;
    for (const Field& field : _fields)
        joined.append(field.written).push_back(separator);
    // Drops the separator after the last field. A row of one empty field therefore joins to the
    // same empty text as a row without fields.
    if (!joined.empty())
        joined.pop_back();
    return joined;
}

std::string Row::text(Position position) const {
    if (!isList(written(position)))
        return std::string{written(position)};
    // A list is flattened: "1^2~3~" reads as "1,2,3".
    Row lines;
    for (const Row& row : rows(position))
        lines.add(row.join(','));
    return lines.join(',');
}

int Row::integer(Position position) const {
    return Number::integer(text(position));
}

double Row::real(Position position) const {
    return Number::real(text(position));
}

std::vector<Row> Row::rows(Position position) const {
    std::vector<Row> rows;
    // Without this test a plain text such as "abc" would come back as one row of one field.
    if (isList(written(position)))
        for (const std::string& line : Str::split(written(position), ROW_END))
            if (!line.empty())
                rows.push_back(split(line, FIELD_SEPARATOR));
    return rows;
}

std::vector<std::string> Row::texts() const {
    std::vector<std::string> texts;
    for (std::size_t i = 0; i < size(); ++i)
        texts.push_back(text(i));
    return texts;
}

std::string_view Row::written(Position position) const {
    return position.index < size() ? _fields[position.index].written : std::string_view{};
}

} // namespace kestrova
