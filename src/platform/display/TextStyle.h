#pragma once

#include "platform/display/Artwork.h"

namespace kestrova {

/// How a text field sets its text.
struct TextStyle {
    /// `start` and `end` follow the direction in which the text is written.
    enum class Align { center, left, right, start, end };

    double size = 40;
    Color color = 0xFFFFFF;
    bool serif = false;
    bool bold = false;
    bool italic = false;
    bool multiline = false;
    bool alignTop = false;
    bool editable = false;
    Align align = Align::center;
    Shadow shadow;
};

} // namespace kestrova
