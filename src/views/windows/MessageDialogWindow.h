#pragma once

#include "views/windows/NoticeWindow.h"

namespace kestrova {

/// A question with two buttons, of the error, alert or open-cashier type.
class MessageDialogWindow final : public NoticeWindow {
public:
    /// Only the two buttons run the two callbacks.
    MessageDialogWindow(int type, std::string key, const TextParams& params = {}, Callback callbackLeft = {},
                        Callback callbackRight = {}, Millis closeTimer = 0ms);

    /// Runs when the window is closed with its cross, for a question that must not stay unanswered.
    Callback onCross;
};

} // namespace kestrova
