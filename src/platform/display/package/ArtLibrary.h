#pragma once

#include "platform/Ref.h"
#include "platform/display/Artwork.h"
#include "platform/display/package/Attachments.h"

#include <map>

namespace kestrova {

/// The drawings and pictures of one package.
class ArtLibrary {
public:
    /// Throws `ClipError`. Art that is not `trusted` is held to plain shapes and to a total size.
    ArtLibrary(const Json& entries, const Attachments& attachments, bool trusted);

    /// The entry `name` stretched over `box`, free to draw `bleed` beyond it. Throws `ClipError` for an unknown name.
    Ref<Artwork> artwork(const std::string& name, const Rect& box, double bleed) const;
    /// The length of a drawing's source; 0 for anything else.
    std::size_t svgBytes(const std::string& name) const;

private:
    struct Entry {
        Ref<const std::string> svg;
        std::uint64_t svgKey = 0;
        Ref<const Artwork> picture;
    };

    std::map<std::string, Entry> _entries;
};

} // namespace kestrova
