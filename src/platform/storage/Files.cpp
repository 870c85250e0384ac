#include "platform/storage/Files.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace kestrova::Files {

std::optional<std::string> read(const std::string& path) {
    QFile file{QString::fromStdString(path)};
    if (path.empty() || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.readAll();
    return file.error() == QFile::NoError ? std::optional{bytes.toStdString()} : std::nullopt;
}

bool writePrivate(const std::string& path, std::string_view bytes) {
    QSaveFile file{QString::fromStdString(path)};
    return QDir{}.mkpath(QFileInfo{file.fileName()}.absolutePath()) && file.open(QIODevice::WriteOnly) &&
           file.setPermissions(QFile::ReadOwner | QFile::WriteOwner) &&
           file.write(bytes.data(), std::ssize(bytes)) == std::ssize(bytes) && file.commit();
}

} // namespace kestrova::Files
