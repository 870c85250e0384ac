#pragma once

#include <QBuffer>
#include <QImage>

#include <string>

namespace kestrova {

/// The bytes of a PNG file of one colour.
inline std::string pngFile(int width, int height, Qt::GlobalColor color = Qt::darkCyan) {
    QImage image{width, height, QImage::Format_RGB32};
    image.fill(color);
    QBuffer buffer;
    image.save(&buffer, "PNG");
    return buffer.data().toStdString();
}

} // namespace kestrova
