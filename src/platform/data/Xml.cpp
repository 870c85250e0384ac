/*
 * Reads the root's children in one pass, keeping their names without prefixes and their
 * attributes, but neither their text nor deeper elements.
 */
#include "platform/data/Xml.h"

#include <QXmlStreamReader>

namespace kestrova::Xml {
namespace {

XmlElement currentElement(const QXmlStreamReader& reader) {
    XmlElement element{.name = reader.name().toString().toStdString()};
    for (const QXmlStreamAttribute& attribute : reader.attributes())
        element.attributes[attribute.name().toString().toStdString()] = attribute.value().toString().toStdString();
    return element;
}

} // namespace

std::optional<std::vector<XmlElement>> childrenOfRoot(std::string_view text) {
    QXmlStreamReader reader{QByteArray{text.data(), std::ssize(text)}};
    std::vector<XmlElement> children;
    if (reader.readNextStartElement()) {
        while (reader.readNextStartElement()) {
            children.push_back(currentElement(reader));
            // Without the skip, the next step would enter this child and list its children as the
            // root's.
            reader.skipCurrentElement();
        }
    }
    // Reads on past the root, so that an error after it also voids the result. An error ends the
    // loop too.
    while (!reader.atEnd())
        reader.readNext();
    return reader.hasError() ? std::nullopt : std::optional{std::move(children)};
}

} // namespace kestrova::Xml
