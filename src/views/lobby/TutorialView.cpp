/*
 * Runs the tutorial as a strip of slides that moves sideways inside a frame. onCreated makes the
 * slides in advance, and playTutorial, which needs them, resets the run to the first one. A swipe
 * or the skip button leads to stepTo, which sets the next slide beside the current one and moves
 * the strip; endStep then takes the old slide out. While _step is active, new touches count for
 * nothing and a skip waits for the end. playNow closes the tutorial and, away from a table, starts
 * the search for a seat.
 */
#include "views/lobby/TutorialView.h"

#include "controllers/AttributionController.h"
#include "core/Manager.h"
#include "core/ManagerController.h"
#include "core/ManagerView.h"
#include "models/AssetsModel.h"
#include "platform/display/Button.h"
#include "platform/display/Tween.h"
#include "platform/input/PointerEvent.h"
#include "views/Labels.h"
#include "views/Screen.h"
#include "views/lobby/LobbyView.h"

#include <algorithm>
#include <cmath>

namespace kestrova {
namespace {

constexpr int LAST_SLIDE_ID = 8;
constexpr Timing STEP{.duration = 500ms};
/// A finger that only trembles on a button makes no step.
constexpr double MIN_SWIPE = 20;

// The values are frame numbers of the text clip on the last slide, hence the start at 1.
enum LastSlideText { forNewUser = 1, forReturningUser };

/// Enlarges a background, whose origin is its top left corner, until it covers the screen, and centres it.
void coverScreen(DisplayObject& background) {
    // The larger ratio leaves no gap in either direction: on a screen of 1000 by 600, a background
    // of 500 by 400 is doubled to 1000 by 800 and moved up by 100, so that it overlaps equally at
    // top and bottom.
    background.setScale(std::max(Screen::width() / background.width(), Screen::height() / background.height()));
    background.setPosition({-background.width() / 2, (Screen::height() - background.height()) / 2});
}

} // namespace

TutorialView::TutorialView()
    : _frame(AssetsModel::TutorialSlidesCommon_mc.create()), _slidesPlaceHolder(_frame->clip("slidesPlaceHolder")) {
    name = "tutorialView";
}

void TutorialView::onCreated() {
    addChild(_frame);
    for (int id = 1; id <= LAST_SLIDE_ID; ++id) {
        const std::string slideName = "TutorialSlide" + std::to_string(id) + "_mc";
        _slides.push_back(AssetsModel::getAsset(slideName).create());
        slide(id)->name = slideName;
        coverScreen(*slide(id)->child("background_mc"));
    }
    Labels::bind(*slide(LAST_SLIDE_ID), {{"PlayNow_lbl", "playNow_lbl"}});

    _listeners.add({this, &TutorialView::onTouchBegin}, *this, PointerEvent::TOUCH_BEGIN);
    _listeners.add({this, &TutorialView::onTouchMove}, *this, PointerEvent::TOUCH_MOVE);
    _listeners.add({this, &TutorialView::skip}, *_frame->button("skip_btn"), PointerEvent::CLICK);
    _listeners.add({this, &TutorialView::playNow}, *slide(LAST_SLIDE_ID)->button("playNow_btn"), PointerEvent::CLICK);
}

void TutorialView::playTutorial(bool newUser) {
    _isNewUser = newUser;
    // A restart may fall into a step. The old tween would otherwise go on moving the strip, and
    // its endStep would act on the new run.
    _step.cancel();
    _skipWaits = false;
    _touchStart.reset();
    _slidesPlaceHolder->removeChildren();
    _slidesPlaceHolder->setX(0);
    enterSlide(1, 0);
    _frame->clip("slidesIndicator_mc")->gotoAndStop(1);
    slide(LAST_SLIDE_ID)->clip("tutorialSlide8Text_mc")->gotoAndStop(newUser ? forNewUser : forReturningUser);
}

void TutorialView::enterSlide(int id, double x) {
    _currentSlideId = id;
    slide(id)->setX(x);
    slide(id)->gotoAndPlay(1);
    _slidesPlaceHolder->addChild(slide(id));
    for (const char* part : {"skip_btn", "skip_lbl"})
        _frame->child(part)->setVisible(id != LAST_SLIDE_ID);
}

void TutorialView::onTouchBegin(const PointerEvent& touch) {
    // A touch that begins during a step leaves _touchStart empty, so its movements are ignored
    // even after the step has ended.
    if (!_step.active())
        _touchStart = globalToLocal(touch.stagePoint);
}

void TutorialView::onTouchMove(const PointerEvent& touch) {
    if (!_touchStart)
        return;
    const Point moved = globalToLocal(touch.stagePoint) - *_touchStart;
    if (std::hypot(moved.x, moved.y) < MIN_SWIPE)
        return;
    // One swipe makes one step, however far the finger travels on. Past the first or the last
    // slide, stepTo ignores the request.
    _touchStart.reset();
    stepTo(_currentSlideId + (moved.x < 0 ? 1 : -1));
}

void TutorialView::skip() {
    // A second step cannot start before endStep has removed the old slide, so the wish is only
    // noted and endStep carries it out.
    if (_step.active())
        _skipWaits = true;
    else
        stepTo(LAST_SLIDE_ID);
}

void TutorialView::stepTo(int id) {
    if (id < 1 || id > LAST_SLIDE_ID || id == _currentSlideId)
        return;
    _touchStart.reset();
    const int fromId = _currentSlideId;
    const double width = slide(id)->child("background_mc")->width();
    // The new slide goes directly beside the old one, whatever their numbers, so a skip does not
    // run through those between. With backgrounds 1000 wide, slide 2 stands at 1000; a skip from
    // there puts slide 8 at 2000, and the strip moves from -1000 to -2000.
    enterSlide(id, slide(fromId)->x() + (id > fromId ? width : -width));
    _step = tween(*_slidesPlaceHolder, {.x = -slide(id)->x()}, STEP, [this, fromId] { endStep(fromId); });
}

void TutorialView::endStep(int fromId) {
    slide(fromId)->removeFromParent();
    _frame->clip("slidesIndicator_mc")->gotoAndStop(_currentSlideId);
    // The flag is cleared before the next step begins, so that step's own end does not skip again.
    // If the last slide is already in view, stepTo does nothing.
    if (std::exchange(_skipWaits, false))
        stepTo(LAST_SLIDE_ID);
}

void TutorialView::playNow() {
    // A tap may come while the last slide is still moving in; cancelling keeps endStep from
    // running after the tutorial has closed.
    _step.cancel();
    Manager::V().closeTutorial();
    Manager::C().attributionController->reportOnce("Finish Tutorial", "finishTutorialEventSent");
    // At a table, playing means going on there: a search would change the game under the user's hands.
    if (!Manager::V().showsScreen("table"))
        Manager::V().lobbyView->sendFindSeatFromTutorial(_isNewUser);
}

} // namespace kestrova
