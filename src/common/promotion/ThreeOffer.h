#pragma once

#include "common/utils/events/ListenerGroup.h"

#include <array>

namespace kestrova {

class Clip;
class DisplayObject;

/// Drives a clip's choice of three offers: its exclusive radio controls, and its targets to buy and to leave.
class ThreeOffer {
public:
    static constexpr std::size_t CHOICES = 3;
    static constexpr char BUY_TARGET[] = "threeOffer.offer_action_mc";
    static constexpr char LEAVE_TARGET[] = "threeOffer.offer_close_mc";

    /// From now on a tap on one of the clip's radio controls chooses it. The clip may be null or have none.
    void bind(Ref<Clip> clip);

    /// Asks which offer to buy: on frame 2 of a clip that has one, and otherwise not at all, as the choice stands.
    /// `onBuy` gets its index. Without a choice, or a way to make one, the offer is left.
    void open(std::function<void(std::size_t choice)> onBuy, Callback onLeave);
    /// Takes an open offer back to frame 1, unanswered.
    void close();

private:
    void choose(std::size_t choice);
    std::optional<std::size_t> chosen() const;
    void answerOnce(DisplayObject& target, Callback answer);

    Ref<Clip> _clip;
    /// The part of each radio control that shows while it is the chosen one.
    std::array<Ref<DisplayObject>, CHOICES> _marks;
    bool _open = false;
    ListenerGroup _radioListeners;
    ListenerGroup _answerListeners;
};

} // namespace kestrova
