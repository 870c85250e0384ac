#pragma once

#include "gameEngine/GameLogic.h"
#include "host/dealer/Round.h"
#include "models/MeldAreaModel.h"
#include "models/TableModel.h"

namespace kestrova::host {

/// One thing that a player does at the client: select `cards`, in this order, and press what `command` names.
struct Gesture {
    /// Draw, pickup, pass, meld, add (also for a switch), discard, knock or done.
    int command = 0;
    std::string cards;
    /// The server's meld that an add goes to.
    int meldId = 0;
    /// The client will ask back: the answer is the first option, or OK.
    bool asks = false;
};

/// Gestures up to the one on which the client sends something, and what it then sends.
struct Plan {
    std::vector<Gesture> gestures;
    std::vector<Move> moves;
};

/// The turn of the seat to move, tried out on models of its own. The client's rules judge each gesture, and the
/// accepted ones are staged and flushed as the client does it. A refused gesture leaves no trace.
class Rehearsal {
public:
    explicit Rehearsal(const Round& round);

    bool mayPickUp() const;
    bool meld(const std::string& cards);
    bool add(const std::string& card, int meldId);
    bool discard(const std::string& card);
    bool knock(const std::string& card);
    void done();

    /// What an add would make of a copy of a Burraco meld, if it is a switch.
    std::optional<std::string> switchedRun(const std::string& card, int meldId) const;

    const Cards& hand() const { return _user->hand->cards; }
    bool hasOpened() const;
    /// Whether a gesture has made the client send, after which no other follows.
    bool isClosed() const { return !_plan.moves.empty(); }
    const Plan& plan() const { return _plan; }

private:
    void restoreRules();
    void stage(const Ref<MeldModel>& meld, GameLogic::Result result);
    void followUp(GameLogic::Result result);
    void close(Move closing);

    const Round& _round;
    const Ref<TableModel> _table = make<TableModel>();
    const Ref<ActivePlayerModel> _user = make<ActivePlayerModel>();
    const Ref<MeldAreaModel> _area = make<MeldAreaModel>();
    Ref<GameLogic> _rules;
    Plan _plan;
};

} // namespace kestrova::host
