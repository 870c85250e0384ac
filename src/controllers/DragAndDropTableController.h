#pragma once

#include "views/components/dragAndDrop/DragAndDrop.h"

namespace kestrova {

class ActivePlayerHandView;
class DragAndDropTableHandler;
struct ChangeEvent;

/// Binds drag and drop to the table screen: keeps current what can be dragged, with which handler, and where to.
class DragAndDropTableController {
public:
    DragAndDropTableController();

    /// Follows this hand, and the table around it, for as long as it is on the screen. Null follows none.
    void setPlayerHand(const Ref<ActivePlayerHandView>& value);
    /// Puts whatever is dragged or on its way back in its place, at once.
    void clear();

    const DragAndDrop& engine() const { return _dnd; }

private:
    void resume();
    void pause();
    void updateDropZones();
    void updatePileSources();
    void onDeckSettingsUpdate();
    void onCardViewAdded(const ChangeEvent& event);
    void onCardViewRemoved(const ChangeEvent& event);
    void onDragRequest();
    void settle();

    std::weak_ptr<ActivePlayerHandView> _playerHand;
    DragAndDrop _dnd;
    Ref<DragAndDropTableHandler> _singleCardHandler;
    Ref<DragAndDropTableHandler> _multiCardHandler;
    Ref<DragAndDropTableHandler> _discardHandler;
    Ref<DragAndDropTableHandler> _stockHandler;
    /// The hand's coming and going, and all that is followed while it is there.
    ListenerGroup _presenceListeners;
    ListenerGroup _listeners;
};

} // namespace kestrova
