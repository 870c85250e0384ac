#pragma once

#include "platform/display/Clip.h"

namespace kestrova {

/// A clip that is touched as a whole and looks up, pressed or disabled: by its three frames, or else by a shade.
class Button final : public Clip {
public:
    explicit Button(Ref<const Timeline> timeline = nullptr);

    /// A disabled button still hears the pointer come and go, but is never clicked.
    bool enabled() const { return _enabled; }
    void setEnabled(bool enabled);
    void setPressed(bool pressed);

protected:
    double shade() const override;

private:
    enum Look { up = 1, down, off };

    Look look() const;
    void showLook();

    bool _enabled = true;
    bool _pressed = false;
};

} // namespace kestrova
