/*
 * Turns the bytes of an image file into an artwork that pictures can share. The bytes pick the
 * decoder, the header's size is checked, and only then are the pixels read.
 */
#include "platform/display/Picture.h"

#include "platform/display/Artwork.h"
#include "platform/display/painting/Hash.h"

#include <QBuffer>
#include <QImageReader>
#include <QPainter>

namespace kestrova {
namespace {

constexpr int MAX_SIDE = 4096;

class Bitmap final : public Artwork {
public:
    explicit Bitmap(QImage image) : _image(std::move(image)) {
        // QImage copies that share their pixels have the same cache key, and so the same identity.
        identity = Hash{}.add(_image.cacheKey()).value;
        extent = {0, 0, static_cast<double>(_image.width()), static_cast<double>(_image.height())};
    }

    void paint(QPainter& painter) const override {
        // The painter's own filter samples only four pixels, which is too few for shrinking.
        const QRectF target{_image.rect()};
        // The size on the device, but never above the image's own: at a scale of 0.5, 200 by 100
        // pixels are first shrunk to 100 by 50. Enlarging is left to the painter.
        const QSize size = painter.transform().mapRect(target).size().toSize().boundedTo(_image.size());
        painter.drawImage(target, _image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    }

private:
    QImage _image;
};

/// Told by the first bytes, so that no other decoder ever sees outside data.
const char* formatOf(std::string_view bytes) {
    if (bytes.starts_with("\x89PNG"))
        return "png";
    if (bytes.starts_with("\xFF\xD8"))
        return "jpeg";
    return bytes.starts_with("GIF8") ? "gif" : nullptr;
}

} // namespace

Picture::Picture(const Ref<const Artwork>& pixels) : Shape(pixels->extent, pixels) {}

Ref<const Artwork> Picture::decode(std::string_view bytes) {
    const char* format = formatOf(bytes);
    if (!format)
        return nullptr;
    // Wraps the caller's bytes without a copy, so the array must not outlive this call.
    QByteArray data = QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size()));
    QBuffer buffer{&data};
    QImageReader reader{&buffer, format};
    // Otherwise the reader could try other decoders when the named one fails.
    reader.setAutoDetectImageFormat(false);
    // Asked before reading, so that an oversized image is turned away before its pixels are
    // decoded.
    const QSize size = reader.size();
    if (size.isEmpty() || size.width() > MAX_SIDE || size.height() > MAX_SIDE)
        return nullptr;
    const QImage image = reader.read();
    return image.isNull() ? nullptr : make<Bitmap>(image.convertToFormat(QImage::Format_ARGB32_Premultiplied));
}

} // namespace kestrova
