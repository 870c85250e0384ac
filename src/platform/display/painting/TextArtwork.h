#pragma once

#include "platform/display/TextStyle.h"
#include "platform/input/Keyboard.h"

#include <optional>
#include <string>

namespace kestrova {

/// A text as it is set in a box. It is laid out only when it is painted or asked about.
class TextArtwork final : public Artwork {
public:
    struct Content {
        std::string text;
        bool rich = false;
        /// A byte offset into the text, while it is being edited.
        std::optional<std::size_t> caret;
        bool caretShown = false;
    };

    TextArtwork(Content content, Rect box, const TextStyle& style);

    void paint(QPainter& painter) const override;

    bool blank() const { return _content.text.empty() && !_content.caretShown; }
    std::string plainText() const;
    /// The byte offset nearest to a point, and the one to which a key moves the caret or up to which it erases.
    std::size_t offsetAt(Point local) const;
    std::size_t offsetAfter(Key key) const;

private:
    class Layout;

    Content _content;
    Rect _box;
    TextStyle _style;
};

} // namespace kestrova
