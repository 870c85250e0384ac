/*
 * Keeps a text, a caret and the input method's unfinished text, and shows them through a layout
 * that is built on demand. A change to any of them ends in refresh(), which drops the layout, and
 * layout() builds the next one when painting, a touch or a key asks for it. An active blink timer
 * doubles as the sign that the field has the focus.
 */
#include "platform/display/TextField.h"

#include "platform/display/Stage.h"
#include "platform/display/painting/TextArtwork.h"
#include "platform/time/Clock.h"

#include <QString>

namespace kestrova {
namespace {

constexpr Millis BLINK_PERIOD = 530ms;

} // namespace

TextField::TextField(Rect box, const TextStyle& style) : _box(box), _style(style) {}

std::string TextField::text() const {
    const std::string translated = !_key.empty() && stage() ? stage()->translate(_key) : "";
    return translated.empty() ? _text : translated;
}

void TextField::setText(std::string_view text) {
    assign(text, "", false);
}

void TextField::setHtmlText(std::string_view markup) {
    assign(markup, "", true);
}

void TextField::setTextKey(std::string_view key, bool rich) {
    assign(std::string{_text}, key, rich);
}

std::string TextField::shownText() const {
    return layout().plainText();
}

std::string TextField::escape(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())).toHtmlEscaped().toStdString();
}

void TextField::setTextColor(Color color) {
    if (std::exchange(_style.color, color) != color)
        refresh();
}

DisplayObject::Hit TextField::hitContent(Point local) {
    if (!mouseEnabled || !_box.contains(local))
        return {};
    return {.target = _style.editable ? this : nullptr, .art = true};
}

const Artwork* TextField::artwork() const {
    return layout().blank() ? nullptr : &layout();
}

void TextField::stageChanged() {
    if (!_key.empty())
        refresh();
    if (!stage() && _blinking.active())
        setFocused(false);
}

void TextField::assign(std::string_view text, std::string_view key, bool rich) {
    if (_text == text && _key == key && _rich == rich)
        return;
    _text = text;
    _key = key;
    _rich = rich;
    _caret = _text.size();
    _composition.clear();
    refresh();
}

void TextField::refresh() {
    _layout.reset();
    invalidateContent();
}

const TextArtwork& TextField::layout() const {
    if (!_layout) {
        TextArtwork::Content content{.text = text(), .rich = _rich};
        if (_blinking.active()) {
            // Only the layout's copy receives the unfinished text: "abcd" with the caret at 2 and
            // "xy" being composed shows "abxycd" with the caret at 4.
            content.text.insert(_caret, _composition);
            content.caret = _caret + _composition.size();
            content.caretShown = _caretShown;
        }
        _layout = make<TextArtwork>(std::move(content), _box, _style);
    }
    return *_layout;
}

void TextField::setFocused(bool focused) {
    if (focused)
        return showCaret();
    // Unfinished text is kept when the focus goes: it joins the text at the caret.
    _text.insert(_caret, std::exchange(_composition, {}));
    _blinking.cancel();
    refresh();
}

void TextField::placeCaret(Point local) {
    // During composition the layout's offsets also count bytes that are not in the text, so the
    // caret stays put. The limit matters when a longer translation is shown.
    if (_composition.empty())
        _caret = std::min(layout().offsetAt(local), _text.size());
    showCaret();
}

void TextField::insert(std::string_view text) {
    std::string typed{text};
    // As unsigned values, the bytes of UTF-8 characters beyond ASCII are 0x80 or more and pass; a
    // signed char would make them negative and drop them.
    std::erase_if(typed,
                  [this](unsigned char c) { return (c < ' ' || c == 0x7F) && !(c == '\n' && _style.multiline); });
    _text.insert(_caret, typed);
    _caret += typed.size();
    _composition.clear();
    showCaret();
}

void TextField::compose(std::string_view text) {
    _composition = text;
    showCaret();
}

void TextField::press(Key key) {
    if (key == Key::enter)
        return insert("\n");
    // Dropping the composition also discards the layout, so that offsetAfter() works on one
    // without the unfinished text.
    compose("");
    const std::size_t target = std::min(layout().offsetAfter(key), _text.size());
    if (key == Key::backspace || key == Key::erase) {
        // The target may lie on either side: with the caret at 3, a target of 2 erases byte 2, and
        // a target of 4 erases byte 3.
        const std::size_t from = std::min(_caret, target);
        _text.erase(from, std::max(_caret, target) - from);
        _caret = from;
    } else {
        _caret = target;
    }
    showCaret();
}

void TextField::showCaret() {
    _caretShown = true;
    _blinking = every(BLINK_PERIOD, [this] {
        _caretShown = !_caretShown;
        refresh();
    });
    refresh();
}

} // namespace kestrova
