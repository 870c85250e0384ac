#pragma once

#include "platform/display/Clip.h"

#include <map>
#include <stdexcept>

namespace kestrova {

struct TemplateNode;

/// A package is unreadable, or lacks what was asked of it.
class ClipError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A file of named templates and sounds; docs/clip-format.md describes it. Its instances may outlive it.
class ClipPackage {
public:
    enum class Origin { application, network };

    /// Throws `ClipError`.
    ClipPackage(std::string_view bytes, Origin origin);

    bool hasTemplate(std::string_view name) const { return _templates.contains(name); }
    /// A new, independent instance. Throws a `ClipError` that names a missing template.
    Ref<Clip> instantiate(std::string_view name) const;
    /// The bytes of a sound file; null when there is none of that name.
    const std::string* sound(std::string_view name) const;

    /// The template that stands for the whole file, and the version that the file declares (0 without one).
    const std::string& root() const { return _root; }
    int scriptVersion() const { return _scriptVersion; }

private:
    std::map<std::string, Ref<const TemplateNode>, std::less<>> _templates;
    std::map<std::string, std::string, std::less<>> _sounds;
    std::string _root;
    int _scriptVersion = 0;
};

} // namespace kestrova
