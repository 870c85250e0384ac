/*
 * Reads a whole file into a string, and replaces a whole file through a temporary one; failure
 * shows only in the return value.
 */
#include "platform/storage/Files.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace kestrova::Files {

std::optional<std::string> read(const std::string& path, std::size_t maxBytes) {
    QFile file{QString::fromStdString(path)};
    if (path.empty() || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // In pieces until the end, since a pipe gives what it has so far.
    constexpr qint64 pieceSize = 1 << 16;
    QByteArray bytes;
    for (QByteArray piece;
         static_cast<std::size_t>(bytes.size()) <= maxBytes && !(piece = file.read(pieceSize)).isEmpty();)
        bytes += piece;
    // A read error also ends the loop, so without this check a partly read file would pass for a
    // whole one.
    if (file.error() != QFile::NoError || static_cast<std::size_t>(bytes.size()) > maxBytes)
        return std::nullopt;
    return bytes.toStdString();
}

bool writePrivate(const std::string& path, std::string_view bytes) {
    QSaveFile file{QString::fromStdString(path)};
    // The chain stops at the first failure, and without the commit the old file stays as it was.
    // Permissions are narrowed before any byte is written.
    return QDir{}.mkpath(QFileInfo{file.fileName()}.absolutePath()) && file.open(QIODevice::WriteOnly) &&
           file.setPermissions(QFile::ReadOwner | QFile::WriteOwner) &&
           file.write(bytes.data(), std::ssize(bytes)) == std::ssize(bytes) && file.commit();
}

} // namespace kestrova::Files
