#include "platform/display/package/PaintBudget.h"

#include "platform/display/package/ClipPackage.h"
#include "platform/display/package/TemplateNode.h"
#include "platform/display/painting/Raster.h"
#include "platform/display/painting/TextArtwork.h"

#include <algorithm>
#include <cmath>

namespace kestrova {
namespace {

/// About eight screens.
constexpr double MAX_PIXELS = 25e6;
/// In bytes of SVG times the pixels that they may cover: a whole screen can have a drawing of some 120 kB.
constexpr double MAX_DRAWING = 4e11;
/// However small a drawing is shown, all of it is read and stroked: this allows 200 kB.
constexpr double MIN_DRAWING_PIXELS = 2e6;
constexpr double MAX_TEXT_BYTES = 10000;
/// A mask is drawn anew for each node that uses it, so masks within masks multiply.
constexpr int MAX_MASKS = 12;

double largestScale(const TemplateNode& node) {
    double scale = std::max(std::abs(node.scale.x), std::abs(node.scale.y));
    if (node.motion)
        for (const auto& [property, keys] : node.motion->keys)
            if (property == Motion::Property::scaleX || property == Motion::Property::scaleY)
                for (const auto& [frame, key] : keys)
                    scale = std::max(scale, std::abs(key.value));
    return scale;
}

Rect reachOf(const TemplateNode& node) {
    if (node.kind == TemplateNode::Kind::text)
        return Rasterizer::reach(TextArtwork{{}, node.box.value_or(Rect{}), node.style});
    return node.art ? Rasterizer::reach(*node.art) : Rect{};
}

} // namespace

void PaintBudget::admit(TemplateNode& node, double outerScale) {
    const double scale = outerScale * largestScale(node);
    const Rect reach = reachOf(node);
    const double pixels = reach.width * scale * reach.height * scale;
    _pixels += pixels;
    _drawing += static_cast<double>(node.svgBytes) * std::max(pixels, MIN_DRAWING_PIXELS);
    _textBytes += static_cast<double>(node.text.size());
    _masks += node.mask.empty() ? 0 : 1;
    if (_pixels > MAX_PIXELS || _drawing > MAX_DRAWING || _textBytes > MAX_TEXT_BYTES || _masks > MAX_MASKS)
        throw ClipError{"there is too much to paint"};

    node.cached = false;
    for (TemplateNode& child : node.children)
        admit(child, scale);
}

} // namespace kestrova
