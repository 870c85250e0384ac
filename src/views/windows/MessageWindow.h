#pragma once

#include "views/windows/NoticeWindow.h"

namespace kestrova {

/// A message with one button, or with a spinner and none. The type, a `Consts::MESSAGE_WINDOW_TYPE_`, decides.
class MessageWindow final : public NoticeWindow {
public:
    /// `callback` runs from the button and when `closeTimer` runs out, never from the cross. Without a layer, the
    /// window goes on the front layer.
    MessageWindow(int type, std::string key, const TextParams& params = {}, const Callback& callback = {},
                  Millis closeTimer = 0ms, const Ref<Container>& layer = nullptr);

    /// Opens a window whose button ends the application; none before there is a skin to draw it with.
    static Ref<MessageWindow> openEnding(int type, std::string key, const Ref<Container>& layer = nullptr);
    /// Opens one that tells that the run is over, above everything, the loading screen included.
    static Ref<MessageWindow> openFinal(int type, std::string key);
};

} // namespace kestrova
