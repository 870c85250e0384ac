#pragma once

#include <initializer_list>
#include <string_view>

namespace kestrova {

class Container;

/// Putting the language's texts into the text fields of a clip.
namespace Labels {

/// The path of a text field, and the key of its text.
struct Entry {
    std::string_view path;
    std::string_view key = path;
};

/// Writes the texts of this moment. Before any are loaded, the fields keep the skin's.
void write(const Container& clip, std::initializer_list<Entry> entries);
/// Lets the fields show their texts in whichever language is current, as soon as there is one.
void bind(const Container& clip, std::initializer_list<Entry> entries);

} // namespace Labels
} // namespace kestrova
