#pragma once

#include "common/utils/events/ListenerGroup.h"
#include "platform/display/Container.h"

namespace kestrova {

struct PointerEvent;

/// Full-screen slides that teach the gestures. The user swipes through them, and the last one leads to a table.
class TutorialView final : public Container {
public:
    TutorialView();
    void onCreated() override;

    /// Starts again at the first slide. A new user's run ends at a trainer table.
    void playTutorial(bool newUser);

private:
    const Ref<Clip>& slide(int id) const { return _slides[id - 1]; }
    void enterSlide(int id, double x);

    void onTouchBegin(const PointerEvent& touch);
    void onTouchMove(const PointerEvent& touch);
    void skip();
    void stepTo(int id);
    void endStep(int fromId);
    void playNow();

    const Ref<Clip> _frame;
    /// Holds the slide in view and, during a step, its neighbour; it is the strip that moves.
    const Ref<Clip> _slidesPlaceHolder;
    std::vector<Ref<Clip>> _slides;
    /// From 1. During a step, the slide that is coming in.
    int _currentSlideId = 1;
    bool _isNewUser = false;
    /// Where the touch began, for as long as it may still make a step.
    std::optional<Point> _touchStart;
    Handle _step;
    bool _skipWaits = false;
    ListenerGroup _listeners;
};

} // namespace kestrova
