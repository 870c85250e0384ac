/*
 * Connects a stage to a native window. The stage's onChange requests an update, which comes back
 * as an event and paints the changed region. Input events are converted to stage coordinates and
 * handed to the pointer or keyboard, after which followStage carries the stage's wishes back to
 * the window. The window counts in points, the renderer in pixels, and each crossing between them
 * uses the device pixel ratio.
 */
#include "platform/display/StageWindow.h"

#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/display/painting/Renderer.h"
#include "platform/events/EventLoop.h"

#include <QBackingStore>
#include <QClipboard>
#include <QGuiApplication>
#include <QInputMethod>
#include <QScreen>
#include <QWindow>
#include <qevent.h>

#include <map>

namespace kestrova {

class StageWindow::Native final : public QWindow {
public:
    explicit Native(Stage& stage) : _stage(stage) {
        // Qt merges repeated requests into one update, so many changes in a row lead to one paint.
        _stage.onChange = [this] { requestUpdate(); };
    }
    // The callback holds this window's address, so it must go first. The stage must still exist
    // here.
    ~Native() override { _stage.onChange = nullptr; }

protected:
    bool event(QEvent* event) override {
        switch (event->type()) {
        case QEvent::Expose: present(true); return true;
        case QEvent::UpdateRequest: present(false); return true;
        case QEvent::Resize: requestUpdate(); return true;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseMove: onMouse(*static_cast<QMouseEvent*>(event)); break;
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd: onTouch(*static_cast<QTouchEvent*>(event)); break;
        case QEvent::TouchCancel:
            // Forgets the finger, or no later touch could become the pointer.
            _finger.reset();
            _stage.pointer().cancel();
            break;
        case QEvent::Leave: _stage.pointer().leave(); break;
        case QEvent::KeyPress: onKey(*static_cast<QKeyEvent*>(event)); break;
        case QEvent::InputMethod: onInputMethod(*static_cast<QInputMethodEvent*>(event)); break;
        case QEvent::InputMethodQuery: answer(*static_cast<QInputMethodQueryEvent*>(event)); return true;
        // Tells the stage when the user or the system changes the mode; otherwise followStage
        // would turn it back.
        case QEvent::WindowStateChange: _stage.setFullScreen(windowState() == Qt::WindowFullScreen); return true;
        default: return QWindow::event(event);
        }
        // Reached by the input cases that break. Their handlers may have changed the focus, the
        // cursor or the mode.
        event->accept();
        followStage();
        return true;
    }

private:
    void present(bool exposed) {
        if (!isExposed())
            return;
        EventLoop::call([&] {
            const QRegion whole{QRect{{}, size()}};
            if (_store.size() != size())
                _store.resize(size());
            const QRegion changed = inPoints(_renderer.update(_stage, size() * devicePixelRatio(), true));
            // An exposed window is painted whole, changed or not. Otherwise the changes are cut to
            // the window, since rounding outwards can pass its edge.
            if (const QRegion region = exposed ? whole : changed & whole; !region.isEmpty())
                paint(region);
            // Keeps frames coming until the renderer has settled, even if the stage does not
            // change again.
            if (_renderer.unsettled())
                requestUpdate();
        });
        followStage();
    }

    void paint(const QRegion& region) {
        _store.beginPaint(region);
        // The paint device is valid only between beginPaint and endPaint. The cast throws if the
        // store is not backed by a QImage.
        _renderer.paint(dynamic_cast<QImage&>(*_store.paintDevice()), scaled(region, devicePixelRatio()));
        _store.endPaint();
        _store.flush(region);
    }

    /// The renderer counts in the screen's pixels and the window in points, which may be larger.
    QRegion inPoints(const QRegion& pixels) const { return scaled(pixels, 1 / devicePixelRatio()); }

    static QRegion scaled(const QRegion& region, double factor) {
        QRegion result;
        // Rounds outwards so that no changed pixel is lost: at a ratio of 2, pixels 3 to 6 become
        // 1.5 to 3 points and grow to 1 to 3.
        for (const QRect& rect : region)
            result += QTransform::fromScale(factor, factor).mapRect(QRectF{rect}).toAlignedRect();
        return result;
    }

    Point onStage(QPointF point) const {
        // From points to pixels, then back through the renderer's view to stage coordinates.
        point *= devicePixelRatio();
        return _renderer.view().inverted().map(Point{point.x(), point.y()});
    }

    void onMouse(const QMouseEvent& event) {
        const Point point = onStage(event.position());
        if (event.type() == QEvent::MouseMove)
            _stage.pointer().move(point);
        else if (event.button() == Qt::LeftButton && event.type() == QEvent::MouseButtonPress)
            _stage.pointer().press(point);
        else if (event.button() == Qt::LeftButton)
            _stage.pointer().release(point);
    }

    /// The first finger is the pointer; others are ignored until it lifts.
    void onTouch(const QTouchEvent& event) {
        for (const QEventPoint& finger : event.points()) {
            const Point point = onStage(finger.position());
            if (finger.state() == QEventPoint::Pressed && !_finger) {
                _finger = finger.id();
                _stage.pointer().press(point);
            } else if (finger.state() == QEventPoint::Updated && _finger == finger.id()) {
                _stage.pointer().move(point);
            } else if (finger.state() == QEventPoint::Released && _finger == finger.id()) {
                // Cleared before the release is passed on, so the next finger to press can become
                // the pointer.
                _finger.reset();
                _stage.pointer().release(point);
                // A lifted finger, unlike a mouse, no longer rests over anything.
                _stage.pointer().leave();
            }
        }
    }

    void onKey(const QKeyEvent& event) {
        // Looked up before any text is typed, because keys such as Backspace and Return also carry
        // a control character as their text.
        static const std::map<int, Key> keys{
            {Qt::Key_Backspace, Key::backspace}, {Qt::Key_Delete, Key::erase}, {Qt::Key_Left, Key::left},
            {Qt::Key_Right, Key::right},         {Qt::Key_Up, Key::up},        {Qt::Key_Down, Key::down},
            {Qt::Key_Home, Key::home},           {Qt::Key_End, Key::end},      {Qt::Key_Return, Key::enter},
            {Qt::Key_Enter, Key::enter}};
        if (const auto key = keys.find(event.key()); key != keys.end())
            _stage.keyboard().press(key->second);
        else if (event.matches(QKeySequence::Paste))
            _stage.keyboard().type(QGuiApplication::clipboard()->text().toStdString());
        else
            _stage.keyboard().type(event.text().toStdString());
    }

    void onInputMethod(const QInputMethodEvent& event) {
        // The committed text goes in before the new composition is shown. Either string may be
        // empty, and an empty preedit means that nothing is being composed.
        _stage.keyboard().type(event.commitString().toStdString());
        _stage.keyboard().compose(event.preeditString().toStdString());
    }

    void answer(QInputMethodQueryEvent& query) const {
        const Ref<TextField> field = _stage.keyboard().focus();
        query.setValue(Qt::ImEnabled, field != nullptr);
        // Without a focused field only the enabled state is answered, as false.
        if (!field)
            return;
        const double ratio = devicePixelRatio();
        const Rect box = _renderer.view().map(field->stageBounds());
        // The field's box goes from the stage to pixels and then to points. The cursor is reported
        // as a strip one point wide at its left edge, as high as the field.
        query.setValue(Qt::ImCursorRectangle, QRectF{box.x / ratio, box.y / ratio, 1, box.height / ratio});
    }

    /// Brings the cursor, the on-screen keyboard and the window's state in line with the stage.
    void followStage() {
        const bool hand = _stage.pointer().showsHand();
        // Remembers the last state, so the system is called only when it changes.
        if (std::exchange(_hand, hand) != hand)
            setCursor(hand ? Qt::PointingHandCursor : Qt::ArrowCursor);
        const bool typing = _stage.keyboard().focus() != nullptr;
        // The input method must ask its questions again when typing starts or ends; then its
        // keyboard is shown or hidden.
        if (std::exchange(_typing, typing) != typing) {
            QGuiApplication::inputMethod()->update(Qt::ImQueryAll);
            QGuiApplication::inputMethod()->setVisible(typing);
        }
        if (_stage.fullScreen() != (windowState() == Qt::WindowFullScreen))
            setWindowState(_stage.fullScreen() ? Qt::WindowFullScreen : Qt::WindowNoState);
    }

    Stage& _stage;
    QBackingStore _store{this};
    Renderer _renderer;
    // The id of the finger that acts as the pointer, or empty when none does.
    std::optional<int> _finger;
    bool _hand = false;
    bool _typing = false;
};

StageWindow::StageWindow(Stage& stage, const std::string& title) : _native(std::make_unique<Native>(stage)) {
    _native->setTitle(QString::fromStdString(title));
    // The stage's size is in pixels and the window's in points: 1000 pixels at a ratio of 2 make
    // 500 points.
    _native->resize(QSize{stage.stageWidth(), stage.stageHeight()} / _native->devicePixelRatio());
    _native->show();
}

// Defined here because the unique_ptr needs the complete Native to delete it.
StageWindow::~StageWindow() = default;

} // namespace kestrova
