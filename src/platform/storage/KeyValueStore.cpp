/*
 * Keeps the values in a map and mirrors it to a JSON file. The constructor fills the map once;
 * after that `get` looks only at memory, and `set` rewrites the whole file from the map. If an
 * unreadable file could not be moved away, the store works in memory alone and leaves that file
 * untouched.
 */
#include "platform/storage/KeyValueStore.h"

#include "platform/data/Json.h"
#include "platform/storage/Files.h"

#include <QFileInfo>
#include <nlohmann/json.hpp>

namespace kestrova {

KeyValueStore::KeyValueStore(std::string path) : _path(std::move(path)) {
    // A missing file is no failure: the store starts empty and writable.
    if (QFileInfo::exists(QString::fromStdString(_path)) && !read())
        _writable = setAside();
}

std::optional<StoredValue> KeyValueStore::get(std::string_view key) const {
    const auto found = _values.find(key);
    return found == _values.end() ? std::nullopt : std::optional{found->second};
}

bool KeyValueStore::set(const std::string& key, StoredValue value) {
    _values.insert_or_assign(key, std::move(value));
    return _writable && write();
}

bool KeyValueStore::read() {
    const Json document = Json::parse(Files::read(_path).value_or("")).value_or(Json{});
    for (const auto& [key, value] : document.members()) {
        if (value.isText())
            _values[key] = value.text();
        else if (value.isFlag())
            _values[key] = value.flag();
        else if (value.isNumber())
            _values[key] = value.integer();
    }
    // A document with another root, such as an array, counts as unreadable too.
    return document.isObject();
}

bool KeyValueStore::setAside() const {
    const QString path = QString::fromStdString(_path);
    QString aside = path + ".unreadable";
    // QFile::rename does not overwrite, so a free name is sought first: ".unreadable", then
    // ".unreadable2", ".unreadable3".
    for (int number = 2; QFileInfo::exists(aside); ++number)
        aside = path + ".unreadable" + QString::number(number);
    return QFile::rename(path, aside);
}

bool KeyValueStore::write() const {
    auto document = nlohmann::json::object();
    for (const auto& entry : _values)
        std::visit([&](const auto& value) { document[entry.first] = value; }, entry.second);
    // Invalid UTF-8 in a value becomes the replacement character; the default handler would throw.
    return Files::writePrivate(_path, document.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + '\n');
}

} // namespace kestrova
