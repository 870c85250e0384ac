#pragma once

#include "views/windows/NoticeWindow.h"

namespace kestrova {

/// A message with one button, or with a spinner and none. The type, a `Consts::MESSAGE_WINDOW_TYPE_`, decides.
class MessageWindow final : public NoticeWindow {
public:
    /// `callback` runs from the button and when `closeTimer` runs out, never from the cross.
    MessageWindow(int type, std::string key, const TextParams& params = {}, const Callback& callback = {},
                  Millis closeTimer = 0ms);
};

} // namespace kestrova
