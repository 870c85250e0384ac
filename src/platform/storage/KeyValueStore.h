#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace kestrova {

using StoredValue = std::variant<std::string, bool, int>;

/// Values that survive a restart: one flat JSON object in a file that only the user may read. The file is replaced
/// atomically, and one that cannot be read is set aside under another name.
class KeyValueStore {
public:
    explicit KeyValueStore(std::string path);

    std::optional<StoredValue> get(std::string_view key) const;
    /// Writes the store at once and tells whether it could; `get` gives the value either way.
    bool set(const std::string& key, StoredValue value);

private:
    bool read();
    bool setAside() const;
    bool write() const;

    std::string _path;
    std::map<std::string, StoredValue, std::less<>> _values;
    /// False while an unreadable file is in the way.
    bool _writable = true;
};

} // namespace kestrova
