/*
 * Reads a package once and then serves instances and sounds from it. The constructor splits the
 * JSON from any attachments, checks the format, loads the art, and then builds the templates that
 * draw on it; network packages also face limits on size, nodes and painting. A failure throws out
 * of the constructor, so no half-read package exists.
 */
#include "platform/display/package/ClipPackage.h"

#include "platform/display/package/PaintBudget.h"
#include "platform/display/package/TemplateReader.h"

#include <climits>

namespace kestrova {
namespace {

constexpr std::string_view FORMAT = "kestrova-clips/1";
constexpr std::size_t MAX_NETWORK_BYTES = std::size_t{8} << 20U;
constexpr int MAX_NETWORK_NODES = 1000;

} // namespace

ClipPackage::ClipPackage(std::string_view bytes, Origin origin) {
    const bool trusted = origin == Origin::application;
    if (!trusted && bytes.size() > MAX_NETWORK_BYTES)
        throw ClipError{"the package is too large"};
    // Only our own files have attachments: entries that all name the same bytes would multiply them.
    const std::size_t end = trusted ? bytes.find('\0') : std::string_view::npos;
    // Unreadable JSON becomes an empty document, which then fails the format check below.
    const Json document = Json::parse(bytes.substr(0, end)).value_or(Json{});
    // Offset 0 is the first byte after the zero byte.
    const Attachments attachments{end == std::string_view::npos ? "" : bytes.substr(end + 1)};
    if (document["format"].text() != FORMAT)
        throw ClipError{"the file is no clip package"};

    const ArtLibrary art{document["art"], attachments, trusted};
    TemplateReader reader{art, trusted ? INT_MAX : MAX_NETWORK_NODES};
    PaintBudget budget;
    for (const auto& [name, source] : document["templates"].members()) {
        try {
            const auto node = make<TemplateNode>(reader.read(source));
            // One budget serves all templates, so their costs add up.
            if (!trusted)
                budget.admit(*node);
            _templates[name] = node;
        } catch (const ClipError& error) {
            throw ClipError{"in the template \"" + name + "\", " + error.what()};
        }
    }
    for (const auto& [name, source] : document["sounds"].members())
        _sounds[name] = attachments.file(source);
    _root = document["root"].text();
    _scriptVersion = document["scriptVersion"].integer();
}

Ref<Clip> ClipPackage::instantiate(std::string_view name) const {
    const auto found = _templates.find(name);
    // A template whose object is no clip ends in the same error as a missing one.
    Ref<Clip> clip = found == _templates.end() ? nullptr : found->second->instantiate()->ref<Clip>();
    if (!clip)
        throw ClipError{"there is no clip template \"" + std::string{name} + '"'};
    clip->templateName = name;
    return clip;
}

// The pointer leads into this package and is valid only as long as the package is.
const std::string* ClipPackage::sound(std::string_view name) const {
    const auto found = _sounds.find(name);
    return found == _sounds.end() ? nullptr : &found->second;
}

} // namespace kestrova
