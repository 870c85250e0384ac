/*
 * Times the red-three steps and starts the replacement flights of a hand, all kept by the table
 * controller, and wraps each callback to do nothing once the view is off the stage.
 */
#include "views/table/HandView.h"

#include "controllers/TableController.h"
#include "core/Manager.h"
#include "core/ManagerController.h"
#include "views/animation/TablePlaces.h"

namespace kestrova {
namespace {

constexpr Millis RED_THREE_PAUSE = 500ms;

CardFlights& flights() {
    return Manager::C().tableController->flights;
}

} // namespace

void HandView::scheduleRedThreeReplacment() {
    flights().keep(after(RED_THREE_PAUSE, whileShown([this] { drawRedThreeReplacment(); })));
}

void HandView::forEachRedThree(int count, const std::function<void(int)>& step) {
    // All timers start at once: number 0 waits 500 ms and number 2 waits 1500 ms.
    for (int number = 0; number < count; ++number)
        flights().keep(after(RED_THREE_PAUSE * (number + 1), whileShown([step, number] { step(number); })));
}

void HandView::flyReplacement(Point target, Callback onLanding) {
    flights().fly({.from = TablePlaces::stock(), .to = target}, whileShown(std::move(onLanding)));
}

void HandView::onRemoved() {
    listeners.remove();
    ViewBase::onRemoved();
}

Callback HandView::whileShown(Callback step) {
    // A weak pointer lets the view die while a step is pending; the lock then keeps it alive
    // during the step.
    return [weakView = std::weak_ptr{ref()}, step = std::move(step)] {
        if (const Ref<DisplayObject> view = weakView.lock(); view && view->stage())
            step();
    };
}

} // namespace kestrova
