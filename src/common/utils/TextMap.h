#pragma once

#include "platform/events/Handle.h"

#include <map>
#include <string>

namespace kestrova {

/// The values for the placeholders "{0}", "{1}" and so on of a text.
using TextParams = std::vector<std::string>;

/// The texts of the current language, by key. A file is laid over the texts already held.
class TextMap {
public:
    using Texts = std::map<std::string, std::string, std::less<>>;

    TextMap();

    /// Loads a language file of the application in place of any load under way. One of the callbacks follows.
    void load(const std::string& fileName, Callback callBack = {}, Callback onError = {});
    /// Lays a language document over the texts; false, and no change, when it is not well-formed.
    bool parseXmlData(std::string_view dataXml);

    /// Both are empty for a key without a text. A placeholder without a value stays as it is.
    std::string getText(std::string_view label) const;
    std::string getTokenizedText(std::string_view label, const TextParams& params) const;

    const Texts& textMap() const { return _textMap; }

    /// The file of a language, such as "Kestrova_en.xml".
    static std::string fileOf(std::string_view lang) { return "Kestrova_" + std::string{lang} + ".xml"; }

private:
    Texts _textMap;
    Handle _loading;
};

} // namespace kestrova
