#include "ui/Pictures.h"

#include <QImage>
#include <QResource>
#include <cstring>

namespace tavrix::ui {

QPixmap Picture(const QString& name) {
    // The width and the height as two 32-bit numbers, then premultiplied ARGB words.
    const QResource resource(QStringLiteral(":/images/%1.argb").arg(name));
    const QByteArray bytes = resource.uncompressedData();
    quint32 size[2] = {0, 0};
    if (bytes.size() < static_cast<qsizetype>(sizeof size)) return {};
    std::memcpy(size, bytes.constData(), sizeof size);
    const qsizetype pixels = static_cast<qsizetype>(size[0]) * static_cast<qsizetype>(size[1]);
    if (size[0] > 4096 || size[1] > 4096 ||
        bytes.size() != static_cast<qsizetype>(sizeof size) + pixels * 4)
        return {};
    const QImage image(reinterpret_cast<const uchar*>(bytes.constData()) + sizeof size,
                       static_cast<int>(size[0]), static_cast<int>(size[1]),
                       QImage::Format_ARGB32_Premultiplied);
    return QPixmap::fromImage(image);  // copies the pixels
}

QString EmbeddedText(const QString& name) {
    const QResource resource(QStringLiteral(":/text/%1").arg(name));
    return QString::fromUtf8(resource.uncompressedData());
}

}  // namespace tavrix::ui
