#pragma once

#include <string>
#include <string_view>

/// Checks on what the table server names, so that a faulty message cannot put the impossible on the table.
namespace kestrova::ServerInput {

/// Two decks with their jokers.
inline constexpr int MAX_CARDS = 108;

bool isSeat(int seatId);
/// An id that cannot be taken for a staged meld's.
bool isMeldId(int meldId);
/// Whether the text is one or more card codes, all of them known.
bool areCards(std::string_view codes);
/// The list without the codes that name no card.
std::string knownCards(std::string_view codes);
/// A number of cards, held within what there can be.
int cardCount(int count);

void traceSkipped(std::string_view what, std::string_view reason);

} // namespace kestrova::ServerInput
