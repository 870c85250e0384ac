#pragma once

#include "platform/display/package/ArtLibrary.h"
#include "platform/display/package/TemplateNode.h"

namespace kestrova {

/// Reads the templates of one package. Numbers are held within sane ranges; what makes no sense throws `ClipError`.
class TemplateReader {
public:
    TemplateReader(const ArtLibrary& art, int maxNodes) : _art(art), _nodesLeft(maxNodes) {}

    TemplateNode read(const Json& source, int depth = 0);

private:
    void readClip(TemplateNode& node, const Json& source, int depth);
    void readArt(TemplateNode& node, const Json& source) const;

    const ArtLibrary& _art;
    int _nodesLeft;
};

} // namespace kestrova
