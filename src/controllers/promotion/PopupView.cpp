/*
 * Steps a modal popup through a list of materials, with `_materialIndex` as the record of where it
 * stands: an index at the end of the list means that the popup has ended. `showPopup` polls until
 * the current material has loaded or failed, then displays it or moves on. A close, the give-up
 * button or an action's callback leads to `showNextPopup`, which advances the index and starts
 * again. Whether a material is on screen is read from the children of `_popup`.
 */
#include "controllers/promotion/PopupView.h"

#include "common/Consts.h"
#include "common/promotion/MarketingMaterial.h"
#include "common/utils/Time.h"
#include "controllers/promotion/PromotionManager.h"
#include "core/Manager.h"
#include "core/ManagerController.h"
#include "core/ManagerView.h"
#include "models/AssetsModel.h"
#include "platform/data/Number.h"
#include "platform/display/Button.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/input/PointerEvent.h"
#include "platform/time/Clock.h"
#include "views/Screen.h"

#include <algorithm>

namespace kestrova {
namespace {

constexpr double TOP = 120;
constexpr double ENLARGEMENT = 1.8;
constexpr double CLOSE_INSET = 20;
constexpr Millis LOAD_CHECK = 10ms;
constexpr Millis COUNTDOWN_TICK = 250ms;
/// How long the player waits before a way out is offered.
constexpr Millis PATIENCE = 3s;

/// The part of a clip at `path`, or else its twin in the clip's three-offer.
Ref<DisplayObject> partOf(const Ref<Clip>& clip, std::string_view path, std::string_view offerPath) {
    return clip ? clip->find(clip->find(path) ? path : offerPath) : nullptr;
}

int secondsUntil(double unixTime) {
    return Number::integer(unixTime - static_cast<double>(Clock::current().unixSeconds()));
}

} // namespace

PopupView::PopupView(MaterialList materials, Callback callback, bool isFunnelPopup)
    : _materials(std::move(materials)), _callback(std::move(callback)), _isFunnelPopup(isFunnelPopup),
      _modalBtn(Screen::makeBlocker()), _wait(AssetsModel::PromotionWait_mc.create()) {}

void PopupView::onCreated() {
    name = "promotionPopup";
    addChild(_modalBtn);
    addChild(_popup);
    _popup->setY(TOP);
    _listeners.add({this, &PopupView::closeWindow}, *_modalBtn, PointerEvent::CLICK);
    _listeners.add({this, &PopupView::showNextPopup}, *_wait->child("giveUp_btn"), PointerEvent::CLICK);
    _listeners.add({this, &PopupView::onResize}, Manager::stage(), Stage::RESIZE);
}

void PopupView::showPopup() {
    // A material that has failed, or that `display` turns down, is passed over at once. One that
    // is still loading ends the call, and the timer enters the loop again at the same index.
    for (; !ended(); ++_materialIndex) {
        if (!material().loaded() && !material().failed()) {
            _loadCheck = after(LOAD_CHECK, [this] { showPopup(); });
            return startWaiting();
        }
        if (material().loaded() && display())
            return;
    }
    // Dismissing comes before the callback, so a callback that opens another popup finds this one
    // already ended.
    dismiss();
    callIfSet(_callback);
}

// A click on the blocker during a wait does nothing, so it cannot skip a material that is still
// loading. The give-up button calls `showNextPopup` directly for that.
void PopupView::closeWindow() {
    if (showing())
        showNextPopup();
}

void PopupView::removePopupContent() {
    if (!showing())
        return;
    _promoTimer.cancel();
    _materialListeners.remove();
    material().threeOffer.close();
    _popup->removeChildren();
    startWaiting();
}

void PopupView::showNextPopup() {
    if (ended())
        return;
    // The content goes before the index moves, because `removePopupContent` closes the three-offer
    // of the material at the current index. It also puts up the wait, which is taken down again
    // here.
    removePopupContent();
    stopWaiting();
    ++_materialIndex;
    showPopup();
}

void PopupView::dismiss() {
    removePopupContent();
    stopWaiting();
    // With the index at the end, callbacks from `forThisMaterial` no longer match it and do
    // nothing.
    _materialIndex = _materials.size();
    _listeners.remove();
    removeFromParent();
}

void PopupView::onResize() {
    Screen::sizeBlocker(*_modalBtn);
    if (!showing())
        return;

    // Materials are made for screen pixels: enlarged where there is room, and shrunk only where they would be cut off.
    const Rect size = material().image->localBounds();
    const double pixel = 1 / Screen::fitScale();
    const double across = Screen::width() / size.width;
    // For example, with a `pixel` of 2, a 400 by 300 image and a screen of 1200 by 900, enlarging
    // would need 3.6 but only 3 fits. The scale is then the least of 2, 3 and (900 - 120) / 300 =
    // 2.6, which is 2.
    const bool enlarged = ENLARGEMENT * pixel <= std::min(across, Screen::height() / size.height);
    const double scale =
        std::min({(enlarged ? ENLARGEMENT : 1) * pixel, across, (Screen::height() - TOP) / size.height});
    _popup->setScale(scale);
    _popup->setX(-materialWidth() * scale / 2);
}

double PopupView::materialWidth() const {
    const int styled = material().width();
    return styled > 0 && styled <= Consts::APP_WIDTH ? styled : material().image->width();
}

/// False for a clip that lacks a target to act or to close.
bool PopupView::display() {
    const bool picture = material().isPicture();
    const Ref<Clip> clip = material().clip();
    const Ref<DisplayObject> action = picture ? material().image : partOf(clip, "action_mc", ThreeOffer::BUY_TARGET);
    const Ref<DisplayObject> close = picture ? addCloseButton() : partOf(clip, "close_mc", ThreeOffer::LEAVE_TARGET);
    if (!action || !close)
        return false;

    stopWaiting();
    // Index 0 keeps the image beneath the close button that a picture has already been given.
    _popup->addChildAt(material().image, 0);
    action->buttonMode = picture;
    _materialListeners.add({this, &PopupView::runAction}, *action, PointerEvent::CLICK);
    _materialListeners.add({this, &PopupView::closeWindow}, *close, PointerEvent::CLICK);
    if (!picture)
        startCountdown();
    // This has to follow the adding of the image, since `onResize` lays nothing out while `_popup`
    // is empty.
    onResize();
    Manager::V().frontLayer->addChild(ref());
    return true;
}

Ref<DisplayObject> PopupView::addCloseButton() {
    const Ref<Clip> button = AssetsModel::Close_btn.create();
    button->name = "close_btn";
    button->setPosition({materialWidth() - CLOSE_INSET, -CLOSE_INSET});
    _popup->addChild(button);
    return button;
}

void PopupView::startCountdown() {
    const auto label = std::dynamic_pointer_cast<TextField>(
        partOf(material().clip(), "timer_mc.timer_lbl", "threeOffer.timer_mc.timer_lbl"));
    const double end = material().expired_date;
    if (!label || !material().isCountDownType() || secondsUntil(end) <= 0)
        return;
    // Once the time is up the label keeps its last text; the timer itself runs until
    // `removePopupContent` cancels it.
    _promoTimer = every(COUNTDOWN_TICK, [label, end] {
        if (const int remaining = secondsUntil(end); remaining > 0)
            label->setText(Time::countdownText(std::chrono::seconds{remaining}));
    });
}

void PopupView::runAction() {
    // The action may move this popup on, or replace it, before it returns.
    MarketingMaterial& tapped = material();
    const Callback advance = forThisMaterial(&PopupView::showNextPopup);
    PromotionManager& promotions = *Manager::C().promotionManager;

    // A three-offer of a funnel popup does not count as acting on the funnel.
    const bool actsOnFunnel = _isFunnelPopup && !tapped.isThreeOfferType();
    promotions.executeTapped(tapped, advance, [remove = forThisMaterial(&PopupView::removePopupContent), actsOnFunnel] {
        remove();
        if (actsOnFunnel)
            PromotionManager::hideFunnelBanners();
    });
    // Any action other than buying an item clears the callback that an earlier one may have left.
    promotions.buyItemCallback = tapped.actionId == PromotionsConsts::ACTION_BUY_ITEM ? advance : Callback{};
}

/// The store and the host page keep their callbacks and may run them again, long after the popup has moved on.
Callback PopupView::forThisMaterial(void (PopupView::*step)()) {
    return [held = std::weak_ptr{ref<PopupView>()}, index = _materialIndex, step] {
        if (const Ref<PopupView> popup = held.lock(); popup && popup->_materialIndex == index)
            (*popup.*step)();
    };
}

void PopupView::startWaiting() {
    // `showPopup` comes here at every load check. Without this return, each check would hide the
    // way out again and restart the patience timer, so the button would never appear.
    if (_wait->parent())
        return;
    const Ref<DisplayObject> wayOut = _wait->child("giveUp_btn");
    wayOut->setVisible(false);
    addChild(_wait);
    _patience = after(PATIENCE, [wayOut] { wayOut->setVisible(true); });
}

void PopupView::stopWaiting() {
    _loadCheck.cancel();
    _patience.cancel();
    _wait->removeFromParent();
}

} // namespace kestrova
