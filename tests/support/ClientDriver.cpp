/*
 * Turns the path of a display object into touches on the stage of a running client. A path is
 * resolved to an object, the object to a point where the stage's hit testing really finds it, and
 * the point goes to the stage's pointer, so a covered button fails here as it would for a player.
 * The stage and the surface exist only between `start` and `stop`. Presses and releases take no
 * time, while slides and holds go through the virtual `advance`, which a derived class may widen.
 */
#include "support/ClientDriver.h"

#include "common/utils/KSTrace.h"
#include "core/Manager.h"
#include "core/ManagerView.h"
#include "views/windows/MessageWindowsManager.h"
#include "views/windows/NoticeWindow.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

namespace kestrova {
namespace {

// Searches depth first from the last child to the first, so what is drawn on top wins. For
// "btn_mc.btn", a child named btn_mc is searched for "btn" alone, and a child of another name for
// the whole path, so levels between two names may be left out.
Ref<DisplayObject> findBelow(const Container& scope, std::string_view path) {
    const std::size_t dot = path.find('.');
    for (auto child = scope.children().rbegin(); child != scope.children().rend(); ++child) {
        // A hidden object hides its whole subtree, whatever its children say of themselves.
        if (!(*child)->shown())
            continue;
        const bool named = (*child)->name == path.substr(0, dot);
        if (named && dot == std::string_view::npos)
            return *child;
        if (const auto* inner = dynamic_cast<Container*>(child->get()))
            if (Ref<DisplayObject> found = findBelow(*inner, named ? path.substr(dot + 1) : path))
                return found;
    }
    return nullptr;
}

} // namespace

ClientDriver::ClientDriver()
    : applicationFolder(QCoreApplication::applicationDirPath().toStdString()),
      _temporaryFolder(std::make_unique<QTemporaryDir>()) {
    dataFolder = _temporaryFolder->path().toStdString();
    if (!qEnvironmentVariableIsSet("KESTROVA_TRACE"))
        KSTrace::setConsole(nullptr);
}

ClientDriver::~ClientDriver() {
    stop();
}

void ClientDriver::start() {
    // The old client must be gone before the new one is built. `errors` is not emptied, so it
    // gathers over restarts.
    stop();
    _main = std::make_unique<Main>(settings, Platform{device, audio, applicationFolder, dataFolder, width, height,
                                                      [this](const std::string& what) { errors.push_back(what); }});
    _surface = std::make_unique<OffscreenSurface>(stage());
}

void ClientDriver::stop() {
    // The surface was made on the stage that `_main` owns, so it goes first.
    _surface.reset();
    _main.reset();
}

Ref<DisplayObject> ClientDriver::findShown(std::string_view path) const {
    return findBelow(stage(), path);
}

std::string ClientDriver::message() const {
    std::string key;
    // The last notice in the list decides the result; windows of other kinds are passed over.
    for (const Ref<Window>& window : Manager::V().messageWindowsManager->windows())
        if (const auto* notice = dynamic_cast<NoticeWindow*>(window.get()))
            key = notice->messageContentName;
    return key;
}

// Tries a grid of 49 points, from the centre outwards along each axis, and returns the first that
// hits. In a box at x 100 with width 200, the first three tries in a row are at x 200, 160 and
// 240.
std::optional<Point> ClientDriver::reach(DisplayObject& object) const {
    const Rect screen{0, 0, 1.0 * stage().stageWidth(), 1.0 * stage().stageHeight()};
    const Rect box = object.stageBounds();
    const auto* container = dynamic_cast<Container*>(&object);
    constexpr double shares[] = {0.5, 0.3, 0.7, 0.15, 0.85, 0.06, 0.94};
    for (const double down : shares) {
        for (const double across : shares) {
            const Point point{box.x + across * box.width, box.y + down * box.height};
            const Ref<DisplayObject> hit = stage().objectAt(point);
            // For a container, a hit on something inside it counts as well.
            if (screen.contains(point) && (hit.get() == &object || (container && container->contains(*hit))))
                return point;
        }
    }
    return std::nullopt;
}

bool ClientDriver::canTouch(std::string_view path) const {
    const Ref<DisplayObject> object = findShown(path);
    return object && reach(*object);
}

Point ClientDriver::pointOf(DisplayObject& object) const {
    if (const std::optional<Point> point = reach(object))
        return *point;
    throw std::runtime_error('"' + object.name + "\" cannot be touched");
}

void ClientDriver::tapAt(Point point) {
    press(point);
    release();
}

void ClientDriver::press(Point point) {
    stage().pointer().press(point);
}

// Each of the six steps is measured from the starting point, not from the last step: from x 0 to
// 60 the pointer passes 10, 20 and so on to 60. The clock runs one frame after each, so the client
// can react on the way.
void ClientDriver::moveTo(Point point) {
    constexpr int steps = 6;
    const Point from = stage().pointer().position();
    for (int step = 1; step <= steps; ++step) {
        const Point way = point - from;
        stage().pointer().move(from + Point{way.x * step / steps, way.y * step / steps});
        advance(Clock::FRAME_PERIOD);
    }
}

void ClientDriver::release() {
    // The finger lifts wherever the pointer was last, and then leaves, so that it rests over
    // nothing until the next press.
    stage().pointer().release(stage().pointer().position());
    stage().pointer().leave();
}

void ClientDriver::drag(Point from, Point to, Millis hold) {
    press(from);
    advance(hold);
    moveTo(to);
    release();
}

void ClientDriver::drag(std::string_view from, std::string_view to, Millis hold) {
    // The start must be touchable, but the target need only be shown, since its centre is used
    // unchecked. Both points are fixed before the press, so a target that moves during the hold is
    // not followed.
    drag(pointOf(from), get(to)->stageBounds().center(), hold);
}

void ClientDriver::type(std::string_view path, std::string_view text) {
    // The keyboard is not told of a field, so the tap has to choose it first.
    tap(path);
    stage().keyboard().type(text);
}

void ClientDriver::screenshot(const std::string& pngPath) {
    QDir{}.mkpath(QFileInfo{QString::fromStdString(pngPath)}.path());
    if (!_surface->save(pngPath))
        throw std::runtime_error("cannot write " + pngPath);
}

} // namespace kestrova
