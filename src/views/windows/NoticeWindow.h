#pragma once

#include "common/Consts.h"
#include "common/utils/TextMap.h"
#include "platform/time/Clock.h"
#include "views/windows/Window.h"

namespace kestrova {

/// What the one-button and the two-button window share: a title, a message, a cross and a time limit.
class NoticeWindow : public Window {
public:
    void closeWindow() override;

    /// The type and the message key with which the window was opened.
    const int messageType;
    const std::string messageContentName;

protected:
    /// The message is the text of the key, with its placeholders filled literally; or the key, when it has no text.
    NoticeWindow(std::string_view assetName, int type, std::string key, const TextParams& params,
                 const Ref<Container>& layer = nullptr);

    void writeLabel(std::string_view path, std::string_view key);
    static void playAlert();
    /// The button runs `callback`, if there is one, and then closes the window.
    void closeFrom(std::string_view button, Callback callback);
    /// After a time above 0 the window closes and then runs `callback`, if there is one.
    void closeAfter(Millis time, Callback callback);

private:
    void writeMessage(const TextParams& params);

    Handle _timer;
};

} // namespace kestrova
