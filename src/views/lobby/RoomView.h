#pragma once

#include "common/views/ViewBase.h"

namespace kestrova {

class RoomModel;

/// The cover of one room: a tap asks for a seat in it, unless the user's rank is too low.
class RoomView final : public ViewBase {
public:
    explicit RoomView(Ref<RoomModel> model);

private:
    bool outranksUser() const;
    void writeTexts();
    void enterRoom();

    const Ref<RoomModel> _room;
    const Ref<Clip> _mc;
};

} // namespace kestrova
