#pragma once

#include "gameEngine/GameLogicFactory.h"
#include "models/MeldAreaModel.h"
#include "models/MidCardsModel.h"
#include "models/TableModel.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace kestrova {

using namespace Consts;

/// Card codes without the blanks that make them readable: "5H $J 7H".
inline std::string packed(std::string notation) {
    std::erase(notation, ' ');
    return notation;
}

inline Cards cards(std::string notation) {
    return makeCards(packed(std::move(notation)));
}

inline std::string notation(const Cards& list) {
    std::string text;
    for (const auto& card : list)
        text += (text.empty() ? "" : " ") + card->cardStr;
    return text;
}

/// The user's table in one game, with the rules that judge it.
template <class Rules = GameLogic>
class RulesTable {
public:
    static constexpr int USER_SEAT = 2;
    static constexpr int OTHER_SEAT = 3;

    explicit RulesTable(int gameId)
        : rules(std::dynamic_pointer_cast<Rules>(makeGameLogic(gameId, {table, area, mid, [] { return USER_SEAT; }}))) {
        table->gameId = gameId;
        table->activePlayer = user;
        holdAny(20);
    }

    void hold(std::string hand) { user->hand->cards = cards(std::move(hand)); }
    void holdAny(int count) { user->hand->cards.assign(count, make<CardModel>("9C")); }

    /// A meld that the server knows.
    MeldModel& lay(std::string laid, const char* type = MELD_TYPE_RUN, int owner = OTHER_SEAT) {
        area->addMeld(make<MeldModel>(cards(std::move(laid)), owner, ++_lastServerId, type, false));
        return *area->melds.back();
    }

    /// A meld of the user's turn.
    MeldModel& stage(std::string laid, const char* type = MELD_TYPE_RUN) {
        area->addMeld(make<MeldModel>(cards(std::move(laid)), USER_SEAT, ++_lastStagedId, type, false));
        return *area->melds.back();
    }

    /// Leaves what the rules made of the cards in `tried`.
    ValidationResult meld(std::string picked) {
        tried = make<MeldModel>(cards(std::move(picked)), USER_SEAT, _lastStagedId + 1, MELD_TYPE_RUN, false);
        return rules->validateMeld(*tried);
    }

    /// Leaves what the rules filled in `record`, and stages an add to a server's meld as the controller does.
    ValidationResult add(std::string picked, MeldModel& target) {
        record = {};
        const ValidationResult result = rules->validateAdd(target, cards(std::move(picked)), record);
        if (!record.pos.empty() && !target.isStaged())
            area->tempAdds.push_back(record);
        return result;
    }

    ValidationResult discard(std::string picked) { return rules->validateDiscard(cards(std::move(picked))); }

    const Ref<ActivePlayerModel> user = make<ActivePlayerModel>();
    const Ref<TableModel> table = make<TableModel>();
    const Ref<MeldAreaModel> area = make<MeldAreaModel>();
    const Ref<MidCardsModel> mid = make<MidCardsModel>(table);
    const Ref<Rules> rules;
    Ref<MeldModel> tried;
    AddRecord record;

private:
    int _lastServerId = 0;
    int _lastStagedId = MeldModel::LAST_UNSTAGED_ID;
};

struct MeldCase {
    std::string picked;
    /// The order of an accepted meld, where it is not the one picked.
    std::string laid;
    const char* type = MELD_TYPE_RUN;
    ValidationResult result = VALIDATION_SUCSSES;
};

inline void expectMelds(int gameId, std::initializer_list<MeldCase> cases) {
    for (const MeldCase& row : cases) {
        SCOPED_TRACE(row.picked);
        RulesTable table{gameId};
        EXPECT_EQ(table.meld(row.picked), row.result);
        if (row.result == VALIDATION_SUCSSES) {
            EXPECT_EQ(notation(table.tried->cards), row.laid.empty() ? row.picked : row.laid);
            EXPECT_EQ(table.tried->meldType, row.type);
        }
    }
}

struct AddCase {
    std::string card;
    std::string onto;
    /// Empty when the meld stays as it was.
    std::string gives;
    std::string pos;
    const char* type = MELD_TYPE_RUN;
    ValidationResult result = VALIDATION_SUCSSES;
};

template <class Rules>
void expectAdds(RulesTable<Rules>& table, std::initializer_list<AddCase> cases) {
    for (const AddCase& row : cases) {
        SCOPED_TRACE(row.card + " onto " + row.onto);
        MeldModel& meld = table.lay(row.onto, row.type);
        EXPECT_EQ(table.add(row.card, meld), row.result);
        EXPECT_EQ(notation(meld.cards), row.gives.empty() ? row.onto : row.gives);
        EXPECT_EQ(table.record.pos, row.pos);
        EXPECT_EQ(table.record.id, row.gives.empty() ? 0 : meld.meldID);
        EXPECT_EQ(table.record.card, row.gives.empty() ? "" : row.card);
    }
}

} // namespace kestrova
