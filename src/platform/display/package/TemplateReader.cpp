/*
 * Turns the Json description of a package's templates into a tree of TemplateNode values. Each
 * node passes through TemplateReader::read, which fills the common fields and then hands clips and
 * buttons to readClip, which calls read again for the children, and art to readArt. The free
 * helpers convert one piece of the source each: numbers are clamped and missing entries get
 * defaults, while unknown words and malformed colours throw ClipError. The node budget shrinks
 * with each node and is never refilled, so it covers everything that one reader reads.
 */
#include "platform/display/package/TemplateReader.h"

#include "platform/data/Number.h"
#include "platform/display/package/ClipPackage.h"

#include <algorithm>
#include <charconv>

namespace kestrova {
namespace {

// The first node has depth 0, so a tree may have 25 levels.
constexpr int MAX_DEPTH = 24;
constexpr int MAX_FRAMES = 10000;
constexpr double MAX_LENGTH = 20000;
constexpr double MAX_SCALE = 100;
constexpr double MAX_BLUR = 200;
constexpr double MAX_TEXT_SIZE = 600;

double length(const Json& value, double otherwise = 0) {
    return std::clamp(value.real(otherwise), -MAX_LENGTH, MAX_LENGTH);
}

// Has no default of its own because the callers differ: a scale falls back to 1, an anchor to 0.
// Negative factors are kept.
double factor(const Json& value, double otherwise) {
    return std::clamp(value.real(otherwise), -MAX_SCALE, MAX_SCALE);
}

// Frames count from 1: 0 gives 1, and 20000 gives 10000.
int frame(double number) {
    return std::clamp(Number::integer(number), 1, MAX_FRAMES);
}

// An index past the end gives an empty Json, so a short list falls back on the default that the
// caller passes on.
Json item(const Json& list, std::size_t index) {
    const std::vector<Json> items = list.items();
    return index < items.size() ? items[index] : Json{};
}

/// The value whose place in `names` the text has; the first when the entry is missing.
template <class Enum>
Enum choice(const Json& value, std::initializer_list<std::string_view> names) {
    // The names must stand in the order of the enumerators, because the position is cast straight
    // to Enum: "art" is at index 2, which is Kind::art. For bool the first name means false and
    // the second true.
    const std::string text = value.text(*names.begin());
    const auto* found = std::ranges::find(names, text);
    if (found == names.end())
        throw ClipError{'"' + text + "\" is no known choice"};
    return static_cast<Enum>(found - names.begin());
}

std::optional<Color> color(const Json& value) {
    if (value.isNull())
        return std::nullopt;
    const std::string text = value.text();
    const char* end = text.data() + text.size();
    Color rgb = 0;
    // The size of the literal counts its terminating zero, which makes 7, the length of "#ff8000".
    // The length is tested first because the characters are read after it. Parsing stops at the
    // first character that is no hex digit, so "#ff80zz" does not reach the end and is refused.
    if (text.size() != std::size("rrggbb") || text[0] != '#' || std::from_chars(&text[1], end, rgb, 16).ptr != end)
        throw ClipError{'"' + text + "\" is no colour"};
    return rgb;
}

// The anchor is the point of the box that lies on the node's origin, as a fraction of the size: w
// 200 and h 100 with the anchor [0.5, 1] give x -100 and y -100.
Rect boxOf(const Json& source) {
    const double width = std::abs(length(source["w"]));
    const double height = std::abs(length(source["h"]));
    const Json anchor = source["anchor"];
    return {-factor(item(anchor, 0), 0) * width, -factor(item(anchor, 1), 0) * height, width, height};
}

Shadow shadowOf(const Json& source) {
    if (!source.isObject())
        return {};
    return {.offset = {length(source["x"]), length(source["y"])},
            .blur = std::clamp(source["blur"].real(), 0.0, MAX_BLUR),
            .alpha = std::clamp(source["alpha"].real(0.5), 0.0, 1.0),
            .strength = factor(source["strength"], 1),
            .color = color(source["color"]).value_or(0)};
}

TextStyle styleOf(const Json& source) {
    const TextStyle usual;
    return {.size = std::clamp(source["size"].real(usual.size), 1.0, MAX_TEXT_SIZE),
            .color = color(source["color"]).value_or(usual.color),
            .serif = choice<bool>(source["font"], {"sans", "serif"}),
            .bold = source["bold"].flag(),
            .italic = source["italic"].flag(),
            .multiline = source["multiline"].flag(),
            .alignTop = choice<bool>(source["valign"], {"middle", "top"}),
            .editable = source["editable"].flag(),
            .align = choice<TextStyle::Align>(source["align"], {"center", "left", "right", "start", "end"}),
            .shadow = shadowOf(source["shadow"])};
}

// A property gets a key at this frame only if the source gives it a number, so each property has
// its own key frames.
void readKey(Motion& motion, int at, const Json& source) {
    using enum Motion::Property;
    const auto ease = choice<Ease>(source["ease"], {"linear", "quadIn", "quadOut", "quadInOut", "cubicOut", "backOut"});
    for (const auto& [name, property] : {std::pair{"x", x}, {"y", y}, {"rotation", rotation}})
        if (source[name].isNumber())
            motion.keys[property][at] = {length(source[name]), ease};
    // The order matters: "scale" sets both axes first, and "scaleX" or "scaleY" then overwrites
    // its own.
    for (const auto& [name, property] :
         {std::pair{"scale", scaleX}, {"scale", scaleY}, {"scaleX", scaleX}, {"scaleY", scaleY}, {"alpha", alpha}})
        if (source[name].isNumber())
            motion.keys[property][at] = {factor(source[name], 1), ease};
}

Ref<const Motion> motionOf(const Json& source) {
    const Json show = source["show"];
    // Without either entry there is no Motion at all. With keys alone, the range runs from frame 1
    // to MAX_FRAMES.
    if (show.isNull() && source["keys"].isNull())
        return nullptr;
    auto motion = make<Motion>();
    motion->firstFrame = frame(item(show, 0).real());
    motion->lastFrame = frame(item(show, 1).real(MAX_FRAMES));
    for (const auto& [at, key] : source["keys"].members())
        readKey(*motion, frame(Number::real(at)), key);
    return motion;
}

Ref<const Timeline> timelineOf(const Json& source) {
    // The frame count decides whether there is a timeline; without it, labels, stops and jumps are
    // not read.
    if (source["frames"].isNull())
        return nullptr;
    auto timeline = make<Timeline>();
    timeline->totalFrames = frame(source["frames"].real());
    for (const auto& [label, at] : source["labels"].members())
        timeline->labels[label] = frame(at.real());
    for (const Json& at : source["stops"].items())
        timeline->stops.insert(frame(at.real()));
    for (const auto& [from, to] : source["jumps"].members())
        timeline->jumps[frame(Number::real(from))] = frame(to.real());
    return timeline;
}

} // namespace

TemplateNode TemplateReader::read(const Json& source, int depth) {
    if (!source.isObject())
        throw ClipError{"a node is no object"};
    // A budget of 3 lets three nodes through and throws at the fourth. The depth limit bounds the
    // recursion between read and readClip.
    if (depth > MAX_DEPTH || --_nodesLeft < 0)
        throw ClipError{"there are too many nodes, or they are nested too deep"};

    using Kind = TemplateNode::Kind;
    // Serves as the default for both axes: scale 2 with scaleY 0.5 gives {2, 0.5}.
    const double scale = factor(source["scale"], 1);
    TemplateNode node{.kind = choice<Kind>(source["type"], {"clip", "button", "art", "text", "area"}),
                      .name = source["name"].text(),
                      .position = {length(source["x"]), length(source["y"])},
                      .scale = {factor(source["scaleX"], scale), factor(source["scaleY"], scale)},
                      .rotation = length(source["rotation"]),
                      .alpha = source["alpha"].real(1),
                      .visible = source["visible"].flag(true),
                      .touchable = source["touch"].flag(true),
                      .cached = source["cache"].flag(),
                      .tint = color(source["tint"]),
                      .mask = source["mask"].text(),
                      .motion = motionOf(source)};
    if (node.kind == Kind::clip || node.kind == Kind::button) {
        readClip(node, source, depth);
        return node;
    }
    // Only leaves get here. An area needs nothing beyond its box, so it passes both branches.
    node.box = boxOf(source);
    if (node.kind == Kind::art) {
        readArt(node, source);
    } else if (node.kind == Kind::text) {
        node.style = styleOf(source);
        node.text = source["text"].text();
        node.key = source["key"].text();
        node.rich = source["rich"].flag();
    }
    return node;
}

void TemplateReader::readClip(TemplateNode& node, const Json& source, int depth) {
    // The numbers are x, y, width and height, without an anchor. A clip that has no such array
    // keeps its box unset.
    if (const Json bounds = source["bounds"]; bounds.isArray())
        node.box = {length(item(bounds, 0)), length(item(bounds, 1)), length(item(bounds, 2)), length(item(bounds, 3))};
    node.timeline = timelineOf(source);
    node.playing = source["play"].flag();
    for (const Json& child : source["children"].items())
        node.children.push_back(read(child, depth + 1));
}

void TemplateReader::readArt(TemplateNode& node, const Json& source) const {
    const Ref<Artwork> art = _art.artwork(source["art"].text(), boxOf(source), std::abs(length(source["bleed"])));
    // Shadow and grain are filled in here, since the node holds the artwork as const.
    art->shadow = shadowOf(source["shadow"]);
    art->grain = source["grain"].real();
    node.art = art;
    node.svgBytes = _art.svgBytes(source["art"].text());
}

} // namespace kestrova
