#pragma once

#include "platform/data/Json.h"

namespace kestrova {

/// The bulky contents of a package. Each stands in the JSON itself, or as `[offset, size]` in the bytes that follow
/// it, where it costs no parsing.
class Attachments {
public:
    explicit Attachments(std::string_view bytes) : _bytes(bytes) {}

    /// In the JSON, a text stands as it is and a file in base64. Both throw `ClipError` for a place outside the bytes.
    std::string text(const Json& entry) const;
    std::string file(const Json& entry) const;

private:
    std::string_view _bytes;
};

} // namespace kestrova
