/*
 * Sets a text in a box by means of a QTextDocument, and finds byte offsets in it for points and
 * keys. Painting and both kinds of question build a fresh Layout, which fills the document, places
 * the caret and then fits the lines, in that order. One scale and offset lead from the document to
 * the field, for drawing as for hit tests, so a point finds the letter painted there. The document
 * counts in UTF-16 units and callers in UTF-8 bytes; Layout converts both ways.
 */
#include "platform/display/painting/TextArtwork.h"

#include "platform/display/painting/Hash.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

#include <algorithm>

namespace kestrova {
namespace {

/// Text is laid out at this size and then scaled, so that it may have any size and still breaks alike everywhere.
constexpr int EM = 100;
// These are in units of the document: at size 20 the scale is 0.2, and lines lie 25.2 apart.
constexpr double CAP_HEIGHT = 0.714 * EM;
constexpr double LINE_HEIGHT = 1.26 * EM;
constexpr double CARET_WIDTH = 0.07 * EM;
/// No box shows more than this; a longer text from outside would only cost time.
constexpr qsizetype MAX_LENGTH = 10000;

/// Leaves only tags that change the look of letters, so that markup can refer to no picture, file or address.
QString harmless(QString markup) {
    // The lookahead spares bare br, b, i, u and font tags, and a font tag whose one attribute is a
    // quoted six-digit colour. Any other "<" is escaped and shows as a letter: <b> stays a tag,
    // <img> becomes text.
    static const QRegularExpression otherTag{R"(<(?!/?(br|b|i|u|font)\s*/?>|font\s+color=(["'])#[0-9a-f]{6}\2\s*>))",
                                             QRegularExpression::CaseInsensitiveOption};
    return markup.replace(otherTag, "&lt;").replace('\n', "<br>");
}

QFont fontOf(const TextStyle& style) {
    QFont font;
    font.setFamilies(style.serif ? QStringList{"Noto Serif", "Noto Serif Hebrew"}
                                 : QStringList{"Noto Sans", "Noto Sans Hebrew"});
    font.setPixelSize(EM);
    font.setBold(style.bold);
    font.setItalic(style.italic);
    // Hinting would fit the glyphs to the pixels of EM, not to the size at which they are painted.
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::NoSubpixelAntialias);
    return font;
}

Qt::Alignment alignmentOf(TextStyle::Align align) {
    switch (align) {
    // Without AlignAbsolute, Qt swaps left and right in right-to-left text, which is just what
    // start and end rely on.
    case TextStyle::Align::left: return Qt::AlignLeft | Qt::AlignAbsolute;
    case TextStyle::Align::right: return Qt::AlignRight | Qt::AlignAbsolute;
    case TextStyle::Align::start: return Qt::AlignLeading;
    case TextStyle::Align::end: return Qt::AlignTrailing;
    default: return Qt::AlignHCenter;
    }
}

QTextCursor::MoveOperation moveOf(Key key) {
    switch (key) {
    // For the erasing keys the move gives the far end of what goes. It follows the order of the
    // text, while Left and Right turn round in right-to-left text.
    case Key::backspace: return QTextCursor::PreviousCharacter;
    case Key::erase: return QTextCursor::NextCharacter;
    case Key::left: return QTextCursor::Left;
    case Key::right: return QTextCursor::Right;
    case Key::up: return QTextCursor::Up;
    case Key::down: return QTextCursor::Down;
    case Key::home: return QTextCursor::StartOfLine;
    case Key::end: return QTextCursor::EndOfLine;
    default: return QTextCursor::NoMove;
    }
}

} // namespace

/// The text broken into lines, and where those lie in the box.
class TextArtwork::Layout {
public:
    explicit Layout(const TextArtwork& artwork)
        : _box(artwork._box), _style(artwork._style), _text(QString::fromStdString(artwork._content.text)) {
        fill(artwork._content.rich);
        // Converting the text before the caret turns bytes into UTF-16 units: in "éa", byte 3 is
        // position 2. The caret may not exceed the byte length, or substr throws.
        if (const std::optional<std::size_t> caret = artwork._content.caret)
            _caret = static_cast<int>(QString::fromStdString(artwork._content.text.substr(0, *caret)).size());
        // The count includes the closing paragraph mark, so an empty document allows only 0. This
        // also pulls back a caret beyond the cut at MAX_LENGTH.
        _caret = std::min(_caret, document.characterCount() - 1);
        _style.multiline ? fitLines() : fitLine();
    }

    /// From the document to the field.
    QTransform placing() const { return {_scale, 0, 0, _scale, _box.x + _offset.x(), _box.y + _offset.y()}; }

    QRectF caretRect() const {
        const QTextBlock block = document.findBlock(_caret);
        const QTextLine line = block.layout()->lineForTextPosition(_caret - block.position());
        const QPointF foot =
            block.layout()->position() + QPointF{line.cursorToX(_caret - block.position()), line.y() + line.ascent()};
        return {foot.x() - CARET_WIDTH / 2, foot.y() - 0.9 * EM, CARET_WIDTH, 1.1 * EM};
    }

    std::size_t offsetOf(int position) const { return static_cast<std::size_t>(_text.left(position).toUtf8().size()); }

    int positionAfter(Key key) {
        QTextCursor cursor{&document};
        cursor.setPosition(_caret);
        cursor.movePosition(moveOf(key));
        return cursor.position();
    }

    QTextDocument document;

private:
    void fill(bool rich) {
        QTextOption option{alignmentOf(_style.align)};
        option.setUseDesignMetrics(true);
        // Editable text keeps its size, so an overlong word has to break. Other text keeps words
        // whole and shrinks instead.
        option.setWrapMode(_style.editable ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::WordWrap);
        if (!_style.multiline)
            option.setWrapMode(QTextOption::NoWrap);
        document.setUndoRedoEnabled(false);
        document.setDocumentMargin(0);
        document.setDefaultFont(fontOf(_style));
        // The cut comes before the escaping, so a tag that it splits is escaped too.
        if (rich)
            document.setHtml("<span>" + harmless(_text.left(MAX_LENGTH)) + "</span>");
        else
            document.setPlainText(_text.left(MAX_LENGTH));
        option.setTextDirection(document.toPlainText().isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
        document.setDefaultTextOption(option);

        QTextBlockFormat spacing;
        // A fixed height, whatever the font, lets `place` count lines by division.
        spacing.setLineHeight(LINE_HEIGHT, QTextBlockFormat::FixedHeight);
        QTextCursor all{&document};
        all.select(QTextCursor::Document);
        all.mergeBlockFormat(spacing);
    }

    /// Sets the text at `scale`, centres or tops it by its capitals, and returns the height that it takes.
    double place(double scale, double width) {
        _scale = scale;
        document.setTextWidth(width / scale);
        const double height = document.size().height();
        const double lines = std::max(1.0, std::round(height / LINE_HEIGHT));
        const QTextLayout& top = *document.firstBlock().layout();
        const double baseline = top.position().y() + top.lineAt(0).y() + top.lineAt(0).ascent();
        const double used = lines * LINE_HEIGHT * scale;
        const double above = _style.alignTop ? 0 : (_box.height - used) / 2;
        // Puts the first baseline 98.7 units below the top of its line of 126, which leaves 27.3
        // above and below the capitals of 71.4.
        _offset = {0, above + ((LINE_HEIGHT + CAP_HEIGHT) / 2 - baseline) * scale};
        return used;
    }

    void fitLine() {
        const double natural = document.idealWidth() + 1;
        const double scale = _style.size / EM;
        if (!_style.editable) {
            // Only shrinks: a text 1000 units wide needs 200 pixels at size 20, so a box of 150
            // lowers the scale from 0.2 to 0.15.
            place(std::min(scale, _box.width / natural), _box.width);
            return;
        }
        // An editable text keeps its size and scrolls to the caret.
        place(scale, std::max(_box.width, natural * scale));
        // Measured after `place`, since the alignment moves the caret. If its right edge lies at
        // 260 in a box of 200, the text shifts by -60; it never shifts right.
        _offset.rx() = std::min(0.0, _box.width - caretRect().right() * scale);
    }

    // Each smaller scale widens the document, so the lines break anew. The last of the 16 tries,
    // at about 40% of the size, stands even if it does not fit.
    void fitLines() {
        constexpr double shrinkStep = 0.94;
        constexpr int maxSteps = 16;
        double scale = _style.size / EM;
        for (int step = 0; step < maxSteps; ++step, scale *= shrinkStep) {
            const double height = place(scale, _box.width);
            // The height alone would miss a single word that sticks out sideways.
            if (_style.editable || (height <= _box.height && document.idealWidth() * scale <= _box.width + 1))
                break;
        }
        if (_style.editable)
            _offset.ry() = std::min(_offset.y(), _box.height - caretRect().bottom() * _scale);
    }

    // Borrowed from the artwork, which has to outlive the layout.
    const Rect& _box;
    const TextStyle& _style;
    const QString _text;
    int _caret = 0;
    double _scale = 1;
    QPointF _offset;
};

TextArtwork::TextArtwork(Content content, Rect box, const TextStyle& style)
    : _content(std::move(content)), _box(box), _style(style) {
    // Accents and descenders may reach beyond a tight box.
    const Point margin = style.editable ? Point{style.size / 10, 0}
                                        : Point{style.size / 8, std::max(0.0, 0.7 * style.size - box.height / 2) + 2};
    // An editable box gets no margin above or below, so `paint` clips the lines that have scrolled
    // out.
    extent = {box.x - margin.x, box.y - margin.y, box.width + 2 * margin.x, box.height + 2 * margin.y};
    shadow = style.shadow;
    // Whatever alters what `paint` draws belongs in here, or texts that look different would share
    // an identity. No caret and a caret at 0 may hash alike, as both are laid out from 0.
    identity = Hash::of(_content.text, _content.rich, _content.caret.value_or(0), _content.caretShown, box, style.size,
                        style.color, style.serif, style.bold, style.italic, style.multiline, style.alignTop,
                        style.editable, static_cast<int>(style.align));
}

void TextArtwork::paint(QPainter& painter) const {
    Layout layout{*this};
    const QColor color{_style.color};
    // The clip is in field coordinates, so it must precede the change to those of the document.
    painter.setClipRect(QRectF{extent.x, extent.y, extent.width, extent.height});
    painter.setTransform(layout.placing(), true);
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette.setColor(QPalette::Text, color);
    layout.document.documentLayout()->draw(&painter, context);
    if (_content.caretShown)
        painter.fillRect(layout.caretRect(), color);
}

std::string TextArtwork::plainText() const {
    // Rich text loses its tags here and is cut at MAX_LENGTH; plain text comes back whole.
    return _content.rich ? Layout{*this}.document.toPlainText().toStdString() : _content.text;
}

std::size_t TextArtwork::offsetAt(Point local) const {
    const Layout layout{*this};
    const QPointF point = layout.placing().inverted().map(QPointF{local.x, local.y});
    // hitTest gives -1 when it finds nothing, which becomes the start of the text.
    return layout.offsetOf(std::max(0, layout.document.documentLayout()->hitTest(point, Qt::FuzzyHit)));
}

std::size_t TextArtwork::offsetAfter(Key key) const {
    Layout layout{*this};
    return layout.offsetOf(layout.positionAfter(key));
}

} // namespace kestrova
