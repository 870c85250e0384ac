#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/display/TextStyle.h"
#include "platform/input/Keyboard.h"

namespace kestrova {

class TextArtwork;

/// A box of plain, rich or editable text that shrinks to fit. Only an editable field takes touches.
class TextField final : public DisplayObject {
public:
    TextField(Rect box, const TextStyle& style);

    /// The text as it was set, with its markup if it is rich.
    std::string text() const;
    void setText(std::string_view text);
    /// Reads `<br>`, `<b>`, `<i>`, `<u>`, `<font color>` and entities. Any other tag is shown as it stands.
    void setHtmlText(std::string_view markup);
    /// Shows the stage's text of a language key, following the language, until another text is set.
    void setTextKey(std::string_view key, bool rich);
    /// The characters that the field shows.
    std::string shownText() const;
    /// The markup that shows `text` literally.
    static std::string escape(std::string_view text);

    Color textColor() const { return _style.color; }
    void setTextColor(Color color);

    Rect localBounds() const override { return _box; }

protected:
    Hit hitContent(Point local) override;
    const Artwork* artwork() const override;
    void stageChanged() override;

private:
    friend class Keyboard;
    friend class Stage;

    void assign(std::string_view text, std::string_view key, bool rich);
    void refresh();
    const TextArtwork& layout() const;

    void setFocused(bool focused);
    void placeCaret(Point local);
    void insert(std::string_view text);
    void compose(std::string_view text);
    void press(Key key);
    void showCaret();

    Rect _box;
    TextStyle _style;
    std::string _text;
    std::string _key;
    bool _rich = false;
    mutable Ref<const TextArtwork> _layout;

    /// A byte offset into the text.
    std::size_t _caret = 0;
    /// What the input method is still composing, shown at the caret.
    std::string _composition;
    bool _caretShown = false;
    Handle _blinking;
};

} // namespace kestrova
