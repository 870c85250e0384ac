#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/display/TextStyle.h"
#include "platform/display/Timeline.h"

namespace kestrova {

/// One node of a template, from which any number of display objects can be made.
struct TemplateNode {
    enum class Kind { clip, button, art, text, area };

    Ref<DisplayObject> instantiate() const;

    Kind kind = Kind::clip;
    std::string name;
    Point position;
    Point scale{1, 1};
    double rotation = 0;
    double alpha = 1;
    bool visible = true;
    bool touchable = true;
    bool cached = false;
    std::optional<Color> tint;
    /// The name of the sibling that masks it.
    std::string mask;
    Ref<const Motion> motion;
    /// The box of a leaf, or the fixed bounds of a clip.
    std::optional<Rect> box;

    std::vector<TemplateNode> children;
    Ref<const Timeline> timeline;
    bool playing = false;

    Ref<const Artwork> art;
    std::size_t svgBytes = 0;

    TextStyle style;
    std::string text;
    std::string key;
    bool rich = false;
};

} // namespace kestrova
