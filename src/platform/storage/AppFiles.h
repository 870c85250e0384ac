#pragma once

#include "platform/Current.h"
#include "platform/net/Http.h"

#include <optional>

namespace kestrova {

/// The files that are packaged with the application. A path is relative to their folder and cannot leave it; a
/// "?query" at its end is ignored.
class AppFiles : public Current<AppFiles> {
public:
    explicit AppFiles(std::string folder) : _folder(std::move(folder)) {}

    /// Reads the file piece by piece, on later turns of the event loop.
    Handle load(const std::string& relativePath, LoadCallbacks callbacks) const;
    std::optional<std::string> read(const std::string& relativePath) const;

private:
    std::optional<std::string> locate(const std::string& relativePath) const;

    std::string _folder;
};

} // namespace kestrova
