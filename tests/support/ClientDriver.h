#pragma once

#include "Main.h"
#include "platform/Device.h"
#include "platform/display/Button.h"
#include "platform/display/OffscreenSurface.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/time/ManualClock.h"
#include "support/RecordingAudio.h"

class QTemporaryDir;

namespace kestrova {

/// A machine that only notes what it is asked to do.
struct RecordingDevice final : Device {
    std::string manufacturer() const override { return "Test"; }
    void openAddress(const std::string& url) override { opened.push_back(url); }
    void quit() override { ++quits; }

    std::vector<std::string> opened;
    int quits = 0;
};

/// Runs the real client without a window, on a manual clock and a data folder of its own, and uses it as a player
/// does. A derived class supplies the network, and calls `stop` before that goes.
///
/// Objects are named by paths such as "btn_mc.btn": each name lies somewhere below the one before it. Of several
/// that are shown, the topmost counts. Whatever cannot be found or touched throws an error that names it.
class ClientDriver {
public:
    ClientDriver();
    virtual ~ClientDriver();

    /// Starts the client with the members below as they are now, ending one that runs. The data folder stays.
    void start();
    void stop();

    /// Lets time pass. Without any, it runs what is due at once, such as the loading of files.
    virtual void advance(Millis time = 0ms) { clock.advance(time); }

    Stage& stage() const { return _main->stage(); }
    /// Null when nothing of that name is shown.
    Ref<DisplayObject> findShown(std::string_view path) const;
    bool shows(std::string_view path) const { return findShown(path) != nullptr; }
    template <class T = DisplayObject>
    Ref<T> get(std::string_view path) const {
        if (Ref<T> found = std::dynamic_pointer_cast<T>(findShown(path)))
            return found;
        throw std::runtime_error("no \"" + std::string{path} + "\" of that kind is shown");
    }
    /// The characters of a text field.
    std::string text(std::string_view path) const { return get<TextField>(path)->shownText(); }
    /// The key of the topmost message window; empty when none is open.
    std::string message() const;

    /// A place at which a finger reaches the object or one of its children; none when it is covered or off the stage.
    std::optional<Point> reach(DisplayObject& object) const;
    bool canTouch(std::string_view path) const;
    Point pointOf(DisplayObject& object) const;
    Point pointOf(std::string_view path) const { return pointOf(*get(path)); }

    /// Touches go through the stage's hit testing, and take no time unless they say so.
    void tap(std::string_view path) { tapAt(pointOf(path)); }
    void tap(DisplayObject& object) { tapAt(pointOf(object)); }
    void tapAt(Point point);
    void press(Point point);
    /// Slides the finger there in a few steps, one frame each.
    void moveTo(Point point);
    void release();
    /// Presses, rests for `hold`, slides and lifts.
    void drag(Point from, Point to, Millis hold = 0ms);
    void drag(std::string_view from, std::string_view to, Millis hold = 0ms);
    /// Taps the field and types into it.
    void type(std::string_view path, std::string_view text);

    OffscreenSurface& surface() { return *_surface; }
    /// Writes a picture of the stage, making its folder if need be.
    void screenshot(const std::string& pngPath);

    ManualClock clock;
    RecordingDevice device;
    RecordingAudio audio;
    Settings settings;
    int width = 1024;
    int height = 768;
    std::string applicationFolder;
    std::string dataFolder;
    /// The errors that reached the event loop.
    std::vector<std::string> errors;

private:
    std::unique_ptr<QTemporaryDir> _temporaryFolder;
    std::unique_ptr<Main> _main;
    std::unique_ptr<OffscreenSurface> _surface;
};

} // namespace kestrova
