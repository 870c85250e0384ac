#pragma once

#include "platform/Ref.h"

#include <string>

namespace kestrova {

class Window;

/// Switches the language at the user's request.
class LangController {
public:
    /// Does nothing for the current language. When the file cannot be loaded, the language stays what it was.
    void chnageLang(const std::string& lang);

    /// A language file has been read: every text on the screen is written again.
    static void announceTexts();

private:
    void onXmlLoadComplete();
    void closeProgressWindow();

    Ref<Window> _progeressWindow;
};

} // namespace kestrova
