/*
 * Loads the art of a package and hands it out as artworks fitted to a box. The constructor reads
 * each entry as an SVG source or as a decoded picture, and checks drawings from untrusted packages
 * element by element before it accepts them. artwork() then wraps an entry in a Drawing or a
 * StretchedPicture, which share its data and so can outlive the library.
 */
#include "platform/display/package/ArtLibrary.h"

#include "platform/display/Picture.h"
#include "platform/display/package/ClipPackage.h"
#include "platform/display/painting/Hash.h"

#include <QPainter>
#include <QSvgRenderer>
#include <QXmlStreamReader>

#include <algorithm>

namespace kestrova {
namespace {

constexpr int MAX_SVG_DEPTH = 32;
constexpr int MAX_SVG_ELEMENTS = 5000;
/// The time that Qt takes for a path or a text grows faster than its length.
constexpr qsizetype MAX_SVG_VALUE_LENGTH = 8000;
// Summed over all pictures of a package, whatever its origin: two of 4000 by 3000 just fit.
constexpr double MAX_TOTAL_PIXELS = 24e6;

QRectF toQt(const Rect& rect) {
    return {rect.x, rect.y, rect.width, rect.height};
}

class Drawing final : public Artwork {
public:
    Drawing(Ref<const std::string> svg, std::uint64_t svgKey, const Rect& box, double bleed)
        : _svg(std::move(svg)), _box(box) {
        identity = Hash::of(svgKey, box);
        drawing = true;
        // The bleed widens only the extent, not the box that the SVG is fitted to: x 10 and width
        // 100 with a bleed of 5 give an extent from 5 with width 110.
        extent = {box.x - bleed, box.y - bleed, box.width + 2 * bleed, box.height + 2 * bleed};
    }

    void paint(QPainter& painter) const override {
        QSvgRenderer{QByteArray::fromStdString(*_svg)}.render(&painter, toQt(_box));
    }

private:
    Ref<const std::string> _svg;
    Rect _box;
};

class StretchedPicture final : public Artwork {
public:
    StretchedPicture(Ref<const Artwork> picture, const Rect& box) : _picture(std::move(picture)) {
        identity = Hash::of(_picture->identity, box);
        extent = box;
    }

    void paint(QPainter& painter) const override {
        painter.translate(extent.x, extent.y);
        // Scaling after the move leaves the box's position unscaled; a picture 200 wide in a box
        // 50 wide is drawn at 0.25.
        painter.scale(extent.width / _picture->extent.width, extent.height / _picture->extent.height);
        _picture->paint(painter);
    }

private:
    Ref<const Artwork> _picture;
};

bool isPlainElement(const QXmlStreamReader& reader) {
    static const QStringList shapes{
        "svg",  "g",        "defs",    "path", "rect",           "circle",         "ellipse",
        "line", "polyline", "polygon", "stop", "linearGradient", "radialGradient", "text"};
    // References can name files or form loops, styles can hide them, and dashes can take for ever to draw.
    static const QStringList refused{"href", "style", "stroke-dasharray"};
    // An element outside the list is refused, as is one with a refused attribute or an overlong
    // value. Names are compared without their prefix, so xlink:href counts as href.
    return shapes.contains(reader.name()) && std::ranges::none_of(reader.attributes(), [](const auto& attribute) {
               return refused.contains(attribute.name()) || attribute.value().size() > MAX_SVG_VALUE_LENGTH;
           });
}

bool isPlainSvg(const std::string& svg) {
    QXmlStreamReader reader{QByteArray::fromStdString(svg)};
    int depth = 0;
    int elements = 0;
    qsizetype characters = 0;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement:
            if (++depth > MAX_SVG_DEPTH || ++elements > MAX_SVG_ELEMENTS || !isPlainElement(reader))
                return false;
            break;
        case QXmlStreamReader::EndElement: --depth; break;
        case QXmlStreamReader::Characters:
            // Counts the text of the whole document, not of one element; trimming keeps the
            // indentation between elements from using up the limit.
            characters += reader.text().trimmed().size();
            if (characters > MAX_SVG_VALUE_LENGTH)
                return false;
            break;
        // A DTD can declare entities that expand far beyond the size of the file.
        case QXmlStreamReader::DTD:
        case QXmlStreamReader::ProcessingInstruction: return false;
        default: break;
        }
    }
    // Malformed XML also ends the loop, and only this check tells it from a complete document.
    return !reader.hasError();
}

} // namespace

ArtLibrary::ArtLibrary(const Json& entries, const Attachments& attachments, bool trusted) {
    double pixels = 0;
    for (const auto& [name, source] : entries.members()) {
        Entry& entry = _entries[name];
        if (!source["svg"].isNull()) {
            entry.svg = make<std::string>(attachments.text(source["svg"]));
            entry.svgKey = Hash::of(*entry.svg);
            if (!trusted && !isPlainSvg(*entry.svg))
                throw ClipError{"the drawing \"" + name + "\" is broken or not plain"};
            continue;
        }
        entry.picture = Picture::decode(attachments.file(source["picture"]));
        if (!entry.picture)
            throw ClipError{"the picture \"" + name + "\" is broken"};
        pixels += entry.picture->extent.width * entry.picture->extent.height;
        if (pixels > MAX_TOTAL_PIXELS)
            throw ClipError{"the pictures are too large"};
    }
}

Ref<Artwork> ArtLibrary::artwork(const std::string& name, const Rect& box, double bleed) const {
    const auto found = _entries.find(name);
    if (found == _entries.end())
        throw ClipError{"there is no art \"" + name + '"'};
    if (found->second.svg)
        return make<Drawing>(found->second.svg, found->second.svgKey, box, bleed);
    // A picture fills its box exactly, so the bleed has no effect on it.
    return make<StretchedPicture>(found->second.picture, box);
}

std::size_t ArtLibrary::svgBytes(const std::string& name) const {
    const auto found = _entries.find(name);
    return found != _entries.end() && found->second.svg ? found->second.svg->size() : 0;
}

} // namespace kestrova
