/*
 * Filters seats, meld ids, card lists and counts before the handlers use them. Nothing here
 * changes the table, and `traceSkipped` only records, so the caller must itself turn away.
 */
#include "commands/table/ServerInput.h"

#include "common/utils/KSTrace.h"
#include "models/MeldModel.h"
#include "models/TableModel.h"

#include <algorithm>

namespace kestrova::ServerInput {
namespace {

bool isCard(std::string_view code) {
    constexpr std::string_view suits = "CDHS";
    // Reads the first and last character, so the code must not be empty.
    return code == CardCode::JOKER || (CardCode::RANKS_IN_ORDER.find(code.front()) != std::string_view::npos &&
                                       suits.find(code.back()) != std::string_view::npos);
}

} // namespace

bool isSeat(int seatId) {
    return seatId >= 1 && seatId <= TableModel::SEAT_COUNT;
}

bool isMeldId(int meldId) {
    return meldId >= 0 && meldId <= MeldModel::LAST_UNSTAGED_ID;
}

bool areCards(std::string_view codes) {
    // Filtering shortens a list with an unknown code or more than 108 cards, so the comparison
    // fails.
    return !codes.empty() && knownCards(codes) == codes;
}

std::string knownCards(std::string_view codes) {
    std::string known;
    for (const std::string& code : CardCode::split(codes.substr(0, MAX_CARDS * CardCode::LENGTH))) {
        if (isCard(code))
            known += code;
        else
            traceSkipped(code, "no such card");
    }
    return known;
}

int cardCount(int count) {
    // A count of -3 becomes 0, and 200 becomes 108.
    return std::clamp(count, 0, MAX_CARDS);
}

void traceSkipped(std::string_view what, std::string_view reason) {
    KSTrace::trace("ServerInput", KSTrace::DEBUG_LOG_GORUP_ID, "skipped", what, reason);
}

} // namespace kestrova::ServerInput
