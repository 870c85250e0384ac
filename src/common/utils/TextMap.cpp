/*
 * Keeps a table of texts by key, fills it from XML, and hands the texts out with their
 * placeholders filled in. The table starts with two built-in texts, and parseXmlData writes each
 * resource entry over it, so a key that a document lacks keeps its earlier text. load passes the
 * file it has read to parseXmlData; a failed read and a malformed document end in the same trace
 * and error callback.
 */
#include "common/utils/TextMap.h"

#include "common/utils/KSTrace.h"
#include "platform/data/Xml.h"
#include "platform/storage/AppFiles.h"

#include <cstdlib>

namespace kestrova {
namespace {

/// The number with which the text between two braces starts, if it names one of `count` parameters.
std::optional<std::size_t> parameterIndex(const std::string& text, std::size_t count) {
    // strtol leaves `end` at the start when no number leads the text, so "{name}" is refused while
    // "{1st}" counts as 1.
    char* end = nullptr;
    const long index = std::strtol(text.c_str(), &end, 10);
    if (end == text.c_str() || index < 0 || static_cast<std::size_t>(index) >= count)
        return std::nullopt;
    return index;
}

} // namespace

TextMap::TextMap()
    : _textMap{{"invalidLoginToken_txt", "Your session has expired. To renew, click OK."}, {"ok_lbl", "OK"}} {}

void TextMap::load(const std::string& fileName, Callback callBack, Callback onError) {
    const auto fail = [this, fileName, onError = std::move(onError)](const std::string& reason) {
        KSTrace::trace(this, KSTrace::FLOW_LOG_GORUP_ID, "cannot load", fileName, reason);
        if (onError)
            onError();
    };
    const auto read = [this, fail, callBack = std::move(callBack)](const std::string& document) {
        if (!parseXmlData(document))
            fail("not well-formed");
        else if (callBack)
            callBack();
    };
    _loading = AppFiles::current().load(fileName, {.onComplete = read, .onError = fail});
}

bool TextMap::parseXmlData(std::string_view dataXml) {
    std::optional<std::vector<XmlElement>> elements = Xml::childrenOfRoot(dataXml);
    if (!elements)
        return false;
    for (XmlElement& element : *elements)
        if (element.name == "resource")
            _textMap[element.attributes["key"]] = element.attributes["value"];
    return true;
}

std::string TextMap::getText(std::string_view label) const {
    const auto found = _textMap.find(label);
    return found == _textMap.end() ? "" : found->second;
}

std::string TextMap::getTokenizedText(std::string_view label, const TextParams& params) const {
    std::string text = getText(label);
    for (std::size_t open = text.find('{'); open != std::string::npos;) {
        const std::size_t close = text.find('}', open);
        if (close == std::string::npos)
            break;
        std::size_t resume = close + 1;
        if (const auto index = parameterIndex(text.substr(open + 1, close - open - 1), params.size())) {
            text.replace(open, resume - open, params[*index]);
            // Searching on from behind the inserted value keeps braces inside that value from
            // being expanded in turn. With "{0} of {1}" and the values "3" and "10", resume
            // becomes 1 after the first replacement, and the result is "3 of 10".
            resume = open + params[*index].size();
        }
        open = text.find('{', resume);
    }
    return text;
}

} // namespace kestrova
