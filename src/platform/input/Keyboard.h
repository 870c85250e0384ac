#pragma once

#include "platform/Ref.h"
#include "platform/display/Geometry.h"

#include <string_view>

namespace kestrova {

class DisplayObject;
class TextField;

enum class Key { backspace, erase, left, right, up, down, home, end, enter };

/// Sends typing to the editable text field that was touched last.
class Keyboard {
public:
    /// The field that takes typing, if one on the stage does.
    Ref<TextField> focus() const;
    /// A press: gives the focus to `target` if it is a text field, and otherwise to nothing.
    void focusAt(const Ref<DisplayObject>& target, Point stagePoint);

    void type(std::string_view text);
    void press(Key key);
    /// Shows what an input method is composing; `type` then commits it.
    void compose(std::string_view text);

private:
    std::weak_ptr<TextField> _focus;
};

} // namespace kestrova
