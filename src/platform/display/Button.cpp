/*
 * Maps the enabled and pressed flags to a look, which picks the frame or, for a clip of one frame,
 * the shade; disabled wins over pressed.
 */
#include "platform/display/Button.h"

namespace kestrova {

Button::Button(Ref<const Timeline> timeline) : Clip(std::move(timeline)) {
    mouseChildren = false;
    buttonMode = true;
}

void Button::setEnabled(bool enabled) {
    if (std::exchange(_enabled, enabled) != enabled)
        showLook();
}

void Button::setPressed(bool pressed) {
    if (std::exchange(_pressed, pressed) != pressed)
        showLook();
}

double Button::shade() const {
    constexpr double pressedShade = 0.78;
    constexpr double disabledShade = 0.55;
    if (totalFrames() > 1 || look() == up)
        return 1;
    return look() == down ? pressedShade : disabledShade;
}

Button::Look Button::look() const {
    if (!_enabled)
        return off;
    return _pressed ? down : up;
}

void Button::showLook() {
    gotoAndStop(look());
    // With one frame `gotoAndStop` changes no picture, yet the shade differs, so a repaint is
    // asked for here.
    invalidate();
}

} // namespace kestrova
