#pragma once

#include "platform/time/Animation.h"

#include <map>
#include <set>
#include <string>
#include <vector>

namespace kestrova {

/// The frames of a clip, counted from 1, and how playing moves through them.
struct Timeline {
    int totalFrames = 1;
    std::map<std::string, int, std::less<>> labels;
    std::set<int> stops;
    /// The frame that follows a frame, where that is not the next one.
    std::map<int, int> jumps;
};

/// What a clip's frames do to one of its children.
struct Motion {
    enum class Property { x, y, scaleX, scaleY, rotation, alpha };

    struct Key {
        double value = 0;
        /// Shapes the way from the key before to this one.
        Ease ease = Ease::linear;
    };

    int firstFrame = 1;
    std::optional<int> lastFrame;
    std::map<Property, std::map<int, Key>> keys;
};

} // namespace kestrova
