/*
 * Feeds random and hand-picked selections to the rules of every valid game and checks that no card
 * is lost or invented. Accepted melds are compared with the selection as sorted lists of codes,
 * because the rules may reorder them. Each meld then takes a series of adds, and addKeepsEveryCard
 * compares its cards before and after according to the verdict. The results of discards, pickups
 * and knocks are not compared; those calls only have to get through odd input.
 */
#include "gameEngine/CanastaGameLogic.h"
#include "gameEngine/GinGameLogic.h"
#include "gameEngine/Rummy51GameLogic.h"
#include "rules/RulesTable.h"

#include <random>

namespace kestrova {
namespace {

std::vector<std::string> sorted(const std::string& codes) {
    auto list = CardCode::split(codes);
    std::ranges::sort(list);
    return list;
}

/// Picks cards that often belong together, with wild cards, duplicates and nonsense among them.
class Picker {
public:
    // A fixed seed gives the same cards on every run, so a failing game can be repeated from its
    // id.
    explicit Picker(int seed) : _random(seed) {}

    std::string pick(int count) {
        std::string codes;
        for (int i = 0; i < count; ++i)
            codes += card();
        // One selection in twenty ends in half a card code.
        return below(20) == 0 ? codes + "K" : codes;
    }

    void changeTheme() {
        _lowestRank = below(12);
        _isRun = below(2) == 0;
    }

    // The limit must be above zero, as it is the divisor.
    int below(int limit) { return static_cast<int>(_random() % limit); }

private:
    std::string card() {
        constexpr const char* odd[] = {"$J", "$J", "$J", "2H", "2C", "xx", "BG", "$H", "5J"};
        if (below(4) == 0)
            return odd[below(std::size(odd))];
        // A run theme draws hearts from five neighbouring ranks, wrapping past the end: from 11
        // the indexes are 11, 12, 13, 0 and 1. Otherwise the rank is fixed and the suit varies.
        if (_isRun)
            return {CardCode::RANKS_IN_ORDER[(_lowestRank + below(5)) % 14], 'H'};
        return {CardCode::RANKS_IN_ORDER[_lowestRank], "CDHS"[below(4)]};
    }

    std::mt19937 _random;
    int _lowestRank = 0;
    bool _isRun = false;
};

/// Returns whether the card was accepted.
bool addKeepsEveryCard(RulesTable<>& table, const std::string& card, MeldModel& meld) {
    // The add changes the meld in place, so its cards and its switch mode have to be read
    // beforehand.
    const std::string before = codesOf(meld.cards);
    SCOPED_TRACE(card + " onto " + before);
    const bool mayMoveJoker = meld.inSwitchMode;
    const ValidationResult result = table.add(card, meld);
    const std::string after = codesOf(meld.cards);
    // A switch trades the card for a joker: 6H onto 5H $J 7H leaves 5H 6H 7H, and putting the
    // joker back gives the old cards plus 6H. In switch mode even a refused add may reorder the
    // meld, so there only the set of cards must match.
    if (result == VALIDATION_SWITCH_SUCSSES)
        EXPECT_EQ(sorted(after + CardCode::JOKER), sorted(before + card));
    else if (result == VALIDATION_SWITCH_BURRACO_SUCSSES || CanastaGameLogic::isAccepted(result))
        EXPECT_EQ(sorted(after), sorted(before + card));
    else if (mayMoveJoker)
        EXPECT_EQ(sorted(after), sorted(before));
    else
        EXPECT_EQ(after, before);
    return !table.record.card.empty();
}

TEST(Rules, NoSelectionLosesOrMakesACard) {
    for (const int game : VALID_GAME_IDS) {
        SCOPED_TRACE("game and seed " + std::to_string(game));
        Picker picker{game};
        int melds = 0;
        int adds = 0;
        for (int round = 0; round < 3000 && !HasFailure(); ++round) {
            RulesTable table{game};
            // The cast is null for games without these rules. The flag lifts the opening score,
            // which would otherwise refuse switches before they are tried.
            if (const auto rules = std::dynamic_pointer_cast<Rummy51GameLogic>(table.rules))
                rules->validateMinInitialMeldScore = true;
            picker.changeTheme();
            const std::string picked = picker.pick(picker.below(6));
            const bool accepted = table.meld(picked) == VALIDATION_SUCSSES;
            if (accepted) {
                EXPECT_EQ(sorted(codesOf(table.tried->cards)), sorted(picked));
            }
            melds += accepted;

            // What a server sends need not be a meld at all.
            MeldModel& meld = table.lay(accepted ? codesOf(table.tried->cards) : picked, table.tried->meldType.c_str());
            // The adds build on one another, so later ones meet a meld that has already grown or
            // lost a joker.
            for (int i = 0; i < 4; ++i)
                adds += addKeepsEveryCard(table, picker.pick(1), meld);
        }
        // Without a minimum, rules that refused everything would pass this test.
        EXPECT_GT(melds, 50);
        EXPECT_GT(adds, 50);
    }
}

/// The selections that a random draw may miss.
TEST(Rules, OddSelectionsLoseOrMakeNoCardEither) {
    const char* const selections[] = {"$J $J $J", "$J $J $J $J", "2C 2H 2S", "2C $J 2C",       "7H 7H 7H", "xx xx xx",
                                      "BG BG 5H", "$H 5J 7C",    "5H 6H 7",  "7H 7S 7D 7C 7H", ""};
    const char* const laid[] = {"5H $J 7H", "7H 7S $J", "$J $J", "2C 2H", ""};
    for (const int game : VALID_GAME_IDS) {
        for (const char* picked : selections) {
            SCOPED_TRACE(std::to_string(game) + ": " + picked);
            RulesTable table{game};
            if (const auto rules = std::dynamic_pointer_cast<Rummy51GameLogic>(table.rules))
                rules->validateMinInitialMeldScore = true;
            if (table.meld(picked) == VALIDATION_SUCSSES) {
                EXPECT_EQ(sorted(codesOf(table.tried->cards)), sorted(packed(picked)));
            }
            // The verdicts differ by game and are ignored here.
            table.discard(picked);
            table.rules->validatePickup(cards(picked));
            if (const auto gin = std::dynamic_pointer_cast<GinGameLogic>(table.rules))
                gin->validateKnock(cards(picked));

            bool isSet = false;
            for (const char* onto : laid) {
                // The type flips with each meld and starts as a set, so 5H $J 7H is laid as a set
                // and 7H 7S $J as a run, which tries melds whose type does not suit their cards.
                MeldModel& meld = table.lay(onto, (isSet = !isSet) ? MELD_TYPE_SET : MELD_TYPE_RUN);
                for (const std::string& card : CardCode::split(packed(picked)))
                    addKeepsEveryCard(table, card, meld);
                addKeepsEveryCard(table, "7", meld);
            }
        }
    }
}

} // namespace
} // namespace kestrova
