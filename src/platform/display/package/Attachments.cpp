/*
 * Resolves an entry to its contents, either from the JSON itself or by copying a range of the
 * attached bytes.
 */
#include "platform/display/package/Attachments.h"

#include "platform/display/package/ClipPackage.h"

#include <QByteArray>

namespace kestrova {

std::string Attachments::text(const Json& entry) const {
    const std::vector<Json> place = entry.items();
    if (place.size() != 2)
        return entry.text();
    const auto offset = static_cast<std::size_t>(place[0].integer());
    const auto size = static_cast<std::size_t>(place[1].integer());
    // Subtracting avoids the overflow that offset + size could have; with 10 bytes, [4, 6] fits
    // and [4, 7] throws.
    if (offset > _bytes.size() || size > _bytes.size() - offset)
        throw ClipError{"the file is cut short"};
    return std::string{_bytes.substr(offset, size)};
}

std::string Attachments::file(const Json& entry) const {
    return entry.isArray() ? text(entry)
                           : QByteArray::fromBase64(QByteArray::fromStdString(entry.text())).toStdString();
}

} // namespace kestrova
