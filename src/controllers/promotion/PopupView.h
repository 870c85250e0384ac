#pragma once

#include "common/promotion/Decision.h"
#include "common/utils/events/ListenerGroup.h"
#include "platform/display/Container.h"

namespace kestrova {

/// A modal popup that shows the materials of one decision in turn, and calls back after the last. A material that
/// cannot be shown or answered is skipped, and a wait that drags on can be left.
class PopupView final : public Container {
public:
    PopupView(MaterialList materials, Callback callback, bool isFunnelPopup);

    void onCreated() override;

    /// Shows the current material as soon as it has loaded.
    void showPopup();
    /// Closes the material that is shown, if one is.
    void closeWindow();
    /// Takes the material off, and leaves the popup waiting for its action.
    void removePopupContent();
    /// Goes on to the next material, or ends. A popup that has ended ignores it.
    void showNextPopup();
    /// Ends without calling back.
    void dismiss();
    void onResize();

private:
    MarketingMaterial& material() const { return *_materials[_materialIndex]; }
    bool ended() const { return _materialIndex >= _materials.size(); }
    bool showing() const { return _popup->numChildren() > 0; }
    /// The material's width as its style gives it, or else as it is.
    double materialWidth() const;

    bool display();
    Ref<DisplayObject> addCloseButton();
    void startCountdown();
    void runAction();
    Callback forThisMaterial(void (PopupView::*step)());
    void startWaiting();
    void stopWaiting();

    const MaterialList _materials;
    std::size_t _materialIndex = 0;
    const Callback _callback;
    const bool _isFunnelPopup;

    const Ref<Button> _modalBtn;
    /// Holds the material and, for a picture, the close button.
    const Ref<Container> _popup = make<Container>();
    /// Stands in for the material while it loads or its action runs.
    const Ref<Clip> _wait;

    ListenerGroup _listeners;
    ListenerGroup _materialListeners;
    Handle _loadCheck;
    Handle _promoTimer;
    Handle _patience;
};

} // namespace kestrova
