/*
 * Reads each input as a clip package and, if a clip comes out, paints it, moves it to its last
 * frame, taps it and types at it. Errors that reach the event loop are kept by a handler and
 * thrown at the end of run().
 */
#include "fuzz/FuzzTarget.h"
#include "platform/display/Clip.h"
#include "support/TestStage.h"

namespace kestrova {
namespace {

/// The input is a clip package from the network. What the reader accepts is shown, played and touched.
class Clips final : public FuzzTarget, TestStage {
public:
    Clips() {
        EventLoop::setErrorHandler([this](const std::string& what) { _error = what; });
    }
    // The handler holds this object's address, so it must go first.
    ~Clips() override { EventLoop::setErrorHandler(nullptr); }

    void run(std::string_view input) override {
        const Ref<Clip> clip = read(input);
        if (!clip)
            return;
        stage->addChild(clip);
        surface.paint();
        clock.advance(100ms);
        surface.paint(true);
        clip->gotoAndStop(clip->totalFrames());
        tap(clip->stageBounds().center());
        tap({20, 20});
        stage->keyboard().type("a");
        surface.paint();
        stage->removeChildren();
        if (!_error.empty())
            throw std::runtime_error("uncaught error: " + _error);
    }

private:
    static Ref<Clip> read(std::string_view bytes) {
        try {
            // Only a ClipError counts as a proper refusal; other exceptions leave run() as
            // findings.
            const ClipPackage package{bytes, ClipPackage::Origin::network};
            return package.instantiate(package.root());
        } catch (const ClipError&) {
            return nullptr;
        }
    }

    std::string _error;
};

} // namespace

std::unique_ptr<FuzzTarget> makeClipsTarget() {
    return std::make_unique<Clips>();
}

} // namespace kestrova
