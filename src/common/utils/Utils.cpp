/*
 * Searches display trees, writes amounts, and dumps display trees and JSON values as text.
 * logDeepDOC walks the containers and leaves each line to dumpLine, which may ask getLineage for
 * the dotted path. logDeep and dumpProperty call each other, one nesting level deeper each time.
 */
#include "common/utils/Utils.h"

#include "common/utils/Cls.h"
#include "common/utils/Str.h"
#include "platform/data/Json.h"

namespace kestrova::Utils {
namespace {

std::string indent(std::size_t level) {
    return Str::repeat("\t", level) + "{lv" + Str::of(level) + "} ";
}

std::string dumpLine(const DisplayObject& object, DumpFormat format, std::size_t level) {
    const std::string type = Cls::getClassName(object);
    switch (format) {
    case DumpFormat::FLAT: return '"' + object.name + "\",";
    case DumpFormat::DECLARATIONS: return type + ' ' + object.name + ";\n";
    case DumpFormat::ASSIGNMENTS: return object.name + " = " + getLineage(object) + ";\n";
    default: return indent(level) + object.name + ' ' + type + ' ' + getLineage(object) + '\n';
    }
}

// A nested value puts its own lines below its head line: {"a":{"b":1}} gives "var a:Object" at
// level 0 and then "var b:Number = 1" at level 1, indented by one tab.
std::string dumpProperty(const std::string& name, const Json& value, std::size_t level) {
    const std::string head = indent(level) + "var " + name;
    if (value.isObject() || value.isArray())
        return head + (value.isArray() ? ":Array\n" : ":Object\n") + logDeep(value, level + 1);
    if (value.isText())
        return head + ":String = '" + value.text() + "'\n";
    if (value.isNull())
        return head + ":null\n";
    return head + (value.isFlag() ? ":Boolean = " : ":Number = ") + value.text() + '\n';
}

} // namespace

std::vector<Ref<DisplayObject>> filterDOC(const Container& doc, std::string_view filter, std::size_t length) {
    std::vector<Ref<DisplayObject>> found;
    if (Ref<DisplayObject> own = doc.find(filter))
        found.push_back(std::move(own));
    if (found.size() >= length)
        return found;
    // The nested calls run with the default length of 1, so a child container that has a match of
    // its own is not searched deeper.
    for (const Ref<DisplayObject>& child : doc.children())
        if (const auto* inner = dynamic_cast<const Container*>(child.get()))
            for (Ref<DisplayObject>& match : filterDOC(*inner, filter))
                found.push_back(std::move(match));
    return found;
}

std::string convertToSeperatedNumber(double num, std::string_view langId, bool addSign) {
    constexpr std::size_t group = 3;
    const bool signInFront = langId == "en" || langId == "he";
    const std::int64_t amount = Number::integer(num);
    std::string text = Str::of(std::abs(amount));
    // Working from the right, each insertion moves only digits that are already grouped, so `end`
    // stays valid. "1234567" becomes "1234,567" with end at 4, then "1,234,567".
    for (std::size_t end = text.size(); end > group; end -= group)
        text.insert(end - group, signInFront ? "," : ".");
    if (addSign)
        text = signInFront ? '$' + text : text + '$';
    // The minus goes on last and so stands before a leading currency sign: -1234 in "en" gives
    // "-$1,234".
    return amount < 0 ? '-' + text : text;
}

std::string getLineage(const DisplayObject& object) {
    const Container* parent = object.parent();
    // The path stops at the first parent without a name, even if there are named ones above it.
    return parent && !parent->name.empty() ? getLineage(*parent) + '.' + object.name : object.name;
}

std::string logDeepDOC(const Container& doc, DumpFormat returnFormat, std::size_t level) {
    std::string dump;
    for (const Ref<DisplayObject>& child : doc.children()) {
        // An unnamed child gets no line, but its content is still walked and counts one level
        // deeper.
        if (!child->name.empty())
            dump += dumpLine(*child, returnFormat, level);
        if (const auto* inner = dynamic_cast<const Container*>(child.get()))
            dump += logDeepDOC(*inner, returnFormat, level + 1);
    }
    return dump;
}

std::string logDeep(const Json& object, std::size_t level) {
    std::string dump;
    for (const auto& [name, value] : object.members())
        dump += dumpProperty(name, value, level);
    std::size_t index = 0;
    for (const Json& value : object.items())
        dump += dumpProperty('[' + Str::of(index++) + ']', value, level);
    return dump;
}

} // namespace kestrova::Utils
