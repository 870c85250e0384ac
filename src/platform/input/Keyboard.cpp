/*
 * Remembers the text field that was pressed last, without owning it, and passes typing to it while
 * it can take any.
 */
#include "platform/input/Keyboard.h"

#include "platform/display/TextField.h"

namespace kestrova {

Ref<TextField> Keyboard::focus() const {
    Ref<TextField> field = _focus.lock();
    // A field whose _blinking has ended counts as unfocused, even though _focus still points to
    // it.
    return field && field->_blinking.active() ? field : nullptr;
}

void Keyboard::focusAt(const Ref<DisplayObject>& target, Point stagePoint) {
    const auto field = std::dynamic_pointer_cast<TextField>(target);
    // Pressing the focused field again only moves its caret.
    if (const Ref<TextField> former = focus(); former && former != field)
        former->setFocused(false);
    _focus = field;
    if (field)
        field->placeCaret(field->globalToLocal(stagePoint));
}

void Keyboard::type(std::string_view text) {
    if (const Ref<TextField> field = focus())
        field->insert(text);
}

void Keyboard::press(Key key) {
    if (const Ref<TextField> field = focus())
        field->press(key);
}

void Keyboard::compose(std::string_view text) {
    if (const Ref<TextField> field = focus())
        field->compose(text);
}

} // namespace kestrova
