#pragma once

#include "platform/display/Container.h"

namespace kestrova {

struct Motion;
struct Timeline;

/// A container with frames, which show, hide and move its children. Every instance of a template is one.
class Clip : public Container {
public:
    /// Raised when playing has brought the clip to another frame.
    static constexpr char FRAME_ENTERED[] = "frameEntered";

    explicit Clip(Ref<const Timeline> timeline = nullptr);

    int currentFrame() const { return _frame; }
    int totalFrames() const;
    bool playing() const { return _playing; }

    /// Plays one frame per tick, however late the tick, while the clip is on the stage.
    void play();
    void stop();
    /// A number beyond the frames means the nearest one; an unknown label is an error.
    void gotoAndStop(int frame);
    void gotoAndStop(std::string_view label);
    void gotoAndPlay(int frame);
    void gotoAndPlay(std::string_view label);

    /// Lets the frames drive `child`.
    void animateChild(const Ref<DisplayObject>& child, Ref<const Motion> motion);

    /// The template that the clip was made from, for error messages.
    std::string templateName;

protected:
    void stageChanged() override { updateTicker(); }
    std::string describe() const override;

private:
    struct Track {
        Ref<DisplayObject> child;
        Ref<const Motion> motion;
    };

    int frameOf(std::string_view label) const;
    void showFrame(int frame);
    void apply(const Track& track) const;
    void advance();
    void updateTicker();

    Ref<const Timeline> _timeline;
    std::vector<Track> _tracks;
    int _frame = 1;
    bool _playing = false;
    Handle _ticker;
};

} // namespace kestrova
