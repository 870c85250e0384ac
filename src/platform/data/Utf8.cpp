/*
 * Returns valid text untouched and sends other text through UTF-16 and back.
 */
#include "platform/data/Utf8.h"

#include <QString>

namespace kestrova::Utf8 {

std::string repaired(std::string text) {
    if (!QByteArrayView{text}.isValidUtf8())
        text = QString::fromStdString(text).toStdString();
    return text;
}

} // namespace kestrova::Utf8
