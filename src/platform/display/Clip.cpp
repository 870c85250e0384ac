/*
 * Steps a clip through its frames and sets its children from keyed motions. On each tick `advance`
 * picks the next frame, and `showFrame` applies the tracks to it. `updateTicker` keeps the ticker
 * running while the clip both plays and has a stage; `_playing` survives leaving the stage, so
 * playback resumes on return. The timeline is constant and may be shared between clips, while the
 * frame and the tracks belong to one clip.
 */
#include "platform/display/Clip.h"

#include "platform/display/Timeline.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace kestrova {
namespace {

// `keys` must not be empty. Before the first key and after the last, the nearest value holds.
// Between two keys the later one's ease applies: with keys at 1 and 11, frame 6 has a progress of
// 0.5.
double valueAt(const std::map<int, Motion::Key>& keys, int frame) {
    const auto next = keys.lower_bound(frame);
    if (next == keys.end())
        return keys.rbegin()->second.value;
    if (next == keys.begin())
        return next->second.value;
    const auto previous = std::prev(next);
    const double progress = static_cast<double>(frame - previous->first) / (next->first - previous->first);
    return std::lerp(previous->second.value, next->second.value, eased(next->second.ease, progress));
}

void set(DisplayObject& object, Motion::Property property, double value) {
    switch (property) {
    case Motion::Property::x: return object.setX(value);
    case Motion::Property::y: return object.setY(value);
    case Motion::Property::scaleX: return object.setScaleX(value);
    case Motion::Property::scaleY: return object.setScaleY(value);
    case Motion::Property::rotation: return object.setRotation(value);
    case Motion::Property::alpha: return object.setAlpha(value);
    }
}

Ref<const Timeline> singleFrame() {
    static const Ref<const Timeline> timeline = make<Timeline>();
    return timeline;
}

} // namespace

Clip::Clip(Ref<const Timeline> timeline) : _timeline(timeline ? std::move(timeline) : singleFrame()) {}

int Clip::totalFrames() const {
    return _timeline->totalFrames;
}

void Clip::play() {
    _playing = totalFrames() > 1;
    updateTicker();
}

void Clip::stop() {
    _playing = false;
    updateTicker();
}

void Clip::gotoAndStop(int frame) {
    showFrame(frame);
    stop();
}

void Clip::gotoAndStop(std::string_view label) {
    gotoAndStop(frameOf(label));
}

void Clip::gotoAndPlay(int frame) {
    showFrame(frame);
    play();
}

void Clip::gotoAndPlay(std::string_view label) {
    gotoAndPlay(frameOf(label));
}

void Clip::animateChild(const Ref<DisplayObject>& child, Ref<const Motion> motion) {
    _tracks.push_back({child, std::move(motion)});
    // Applied at once, as `showFrame` does nothing until the frame changes.
    apply(_tracks.back());
}

std::string Clip::describe() const {
    return templateName.empty() ? Container::describe() : '"' + templateName + '"';
}

int Clip::frameOf(std::string_view label) const {
    const auto found = _timeline->labels.find(label);
    if (found == _timeline->labels.end())
        throw std::runtime_error(describe() + " has no frame \"" + std::string{label} + '"');
    return found->second;
}

void Clip::showFrame(int frame) {
    frame = std::clamp(frame, 1, totalFrames());
    if (std::exchange(_frame, frame) == frame)
        return;
    // Tracks outlast a removal: a child that is elsewhere is left alone, and follows the frames
    // again once it is back.
    for (const Track& track : _tracks)
        if (track.child->parent() == this)
            apply(track);
}

void Clip::apply(const Track& track) const {
    // Without a last frame the child stays to the end, since the current frame is compared with
    // itself.
    const bool inFrame = _frame >= track.motion->firstFrame && _frame <= track.motion->lastFrame.value_or(_frame);
    if (std::exchange(track.child->_inFrame, inFrame) != inFrame)
        track.child->invalidate();
    for (const auto& [property, keys] : track.motion->keys)
        set(*track.child, property, valueAt(keys, _frame));
}

void Clip::advance() {
    const auto jump = _timeline->jumps.find(_frame);
    // Without a jump the last frame wraps round: of 10 frames, 10 leads to 10 % 10 + 1 = 1, and 3
    // to 4.
    showFrame(jump != _timeline->jumps.end() ? jump->second : _frame % totalFrames() + 1);
    if (_timeline->stops.contains(_frame))
        stop();
    // Sent last, so that listeners find the new frame in place and a stop already made.
    dispatchEvent(Event{FRAME_ENTERED});
}

// A running ticker is kept, so a repeated `play` does not start it anew.
void Clip::updateTicker() {
    if (!_playing || !stage())
        _ticker.cancel();
    else if (!_ticker.active())
        _ticker = everyFrame([this] { advance(); });
}

} // namespace kestrova
