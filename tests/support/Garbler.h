#pragma once

#include <random>
#include <string>

namespace kestrova {

/// Spoils messages, trees and JSON while it leaves their punctuation whole, so that the result still gets past the
/// parser and into the code behind it.
class Garbler {
public:
    explicit Garbler(unsigned seed) : _random(seed) {}

    /// Replaces one value by an awkward one, or by another value of the text.
    std::string changeValue(std::string text);
    /// Drops or repeats one line, row, card or JSON element.
    std::string changePiece(std::string text);
    /// Inserts a few lines of `other`.
    std::string splice(std::string text, std::string_view other);

private:
    /// A piece of the text between two of the separators.
    std::string_view pick(std::string_view text, std::string_view separators);
    std::string awkwardValue(std::string_view old);
    std::size_t below(std::size_t bound) { return _random() % bound; }

    std::mt19937 _random;
};

} // namespace kestrova
