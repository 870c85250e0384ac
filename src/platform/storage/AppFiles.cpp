/*
 * Reads the application's files, whole with `read` or in pieces with `load`; both take their path
 * from `locate`. A `FileLoad` opens the file, then reads one piece per timer turn, reports
 * progress and schedules the next, so that a large file doesn't hold up the event loop.
 */
#include "platform/storage/AppFiles.h"

#include "platform/net/Load.h"
#include "platform/storage/Files.h"

#include <QDir>
#include <QFile>

namespace kestrova {
namespace {

class FileLoad final : public Load {
public:
    using Load::Load;

    void start(const std::optional<std::string>& path) {
        _file.setFileName(QString::fromStdString(path.value_or("")));
        if (!path)
            failAfter(0ms, "not a file of the application");
        else if (!_file.open(QIODevice::ReadOnly))
            failAfter(0ms, _file.errorString().toStdString());
        else
            readOnNextTurn();
    }

private:
    void readOnNextTurn() {
        _nextTurn = after(0ms, [this] { readPiece(); });
    }

    void readPiece() {
        // 262,144 bytes, so a file of 600,000 takes three turns, the last one reading 75,712.
        constexpr qint64 pieceSize = 1 << 18;
        // Holds the load until this method returns, in case a callback drops the last other
        // reference to it.
        const Ref<Load> alive = shared_from_this();
        const QByteArray piece = _file.read(pieceSize);
        if (_file.error() != QFile::NoError)
            return fail(_file.errorString().toStdString());
        _bytes.append(piece.constData(), static_cast<std::size_t>(piece.size()));
        progress(_bytes.size(), static_cast<std::size_t>(_file.size()));
        if (_file.atEnd())
            complete(std::exchange(_bytes, {}));
        else if (active())
            readOnNextTurn();
    }

    void onEnd() override {
        Load::onEnd();
        _nextTurn.cancel();
        _file.close();
    }

    QFile _file;
    std::string _bytes;
    Handle _nextTurn;
};

} // namespace

Handle AppFiles::load(const std::string& relativePath, LoadCallbacks callbacks) const {
    auto load = std::make_shared<FileLoad>(std::move(callbacks));
    load->start(locate(relativePath));
    return Handle{std::move(load)};
}

std::optional<std::string> AppFiles::read(const std::string& relativePath) const {
    const std::optional<std::string> path = locate(relativePath);
    return path ? Files::read(*path) : std::nullopt;
}

std::optional<std::string> AppFiles::locate(const std::string& relativePath) const {
    // Drops a query: "a.png?v=2" becomes "a.png". Without a '?', `find` gives `npos` and the whole
    // text stays.
    const QString path = QString::fromStdString(relativePath.substr(0, relativePath.find('?')));
    // Compares whole segments, so "a/../b" is refused while "a..b" passes. `QChar{}` is the null
    // character.
    if (QDir::isAbsolutePath(path) || path.split('/').contains("..") || path.contains('\\') || path.contains(QChar{}))
        return std::nullopt;
    return QDir{QString::fromStdString(_folder)}.filePath(path).toStdString();
}

} // namespace kestrova
