#include "ui/Pictures.h"

#include <QEvent>
#include <QImage>
#include <QLabel>
#include <QResource>
#include <algorithm>
#include <array>
#include <cstring>
#include <utility>

namespace tavrix::ui {
namespace {

// The scales the pictures are rendered at while building, in per cent of their own size.
constexpr std::array kRenderedPercents{TAVRIX_PICTURE_PERCENTS};

QImage Rendering(const QString& name, int percent) {
    return EmbeddedPixels(QStringLiteral(":/images/%1/%2.argb").arg(percent).arg(name));
}

// Keeps a label's picture rendered for the ratio of the screen the label is on.
class SharpPicture final : public QObject {
  public:
    SharpPicture(QLabel& label, QString name)
        : QObject(&label), label_(label), name_(std::move(name)) {
        Update();
        label.installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::ScreenChangeInternal
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
            || event->type() == QEvent::DevicePixelRatioChange
#endif
        )
            Update();
        return false;
    }

  private:
    void Update() {
        const qreal ratio = label_.devicePixelRatio();
        if (ratio == shown_) return;
        shown_ = ratio;
        label_.setPixmap(Picture(name_, ratio));
    }

    QLabel& label_;
    const QString name_;
    qreal shown_ = 0;
};

}  // namespace

QImage EmbeddedPixels(const QString& name) {
    // The width and the height as two 32-bit numbers, then premultiplied ARGB words.
    const QResource resource(name);
    const QByteArray bytes = resource.uncompressedData();  // in place when stored uncompressed
    quint32 size[2] = {0, 0};
    if (bytes.size() < static_cast<qsizetype>(sizeof size)) return {};
    std::memcpy(size, bytes.constData(), sizeof size);
    const qsizetype pixels = static_cast<qsizetype>(size[0]) * static_cast<qsizetype>(size[1]);
    if (size[0] > 16384 || size[1] > 16384 ||
        bytes.size() != static_cast<qsizetype>(sizeof size) + pixels * 4)
        return {};
    const QImage image(reinterpret_cast<const uchar*>(bytes.constData()) + sizeof size,
                       static_cast<int>(size[0]), static_cast<int>(size[1]),
                       QImage::Format_ARGB32_Premultiplied);
    // Stored pixels stay in place for the program's life; decompressed ones end with `bytes`.
    return resource.compressionAlgorithm() == QResource::NoCompression ? image : image.copy();
}

QPixmap Picture(const QString& name, qreal devicePixelRatio) {
    const int wanted = std::max(1, qRound(devicePixelRatio * 100));
    int percent = kRenderedPercents.back();  // beyond the largest, Qt enlarges it as it paints
    for (const int p : kRenderedPercents) {
        if (p >= wanted) {
            percent = p;
            break;
        }
    }
    const QImage image = Rendering(name, percent);
    if (image.isNull()) return {};
    QPixmap picture;
    if (percent > wanted) {
        const QSize own = Rendering(name, 100).size();
        const QSize size((own.width() * wanted + 50) / 100, (own.height() * wanted + 50) / 100);
        picture =
            QPixmap::fromImage(image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        picture.setDevicePixelRatio(wanted / 100.0);
    } else {
        picture = QPixmap::fromImage(image);
        picture.setDevicePixelRatio(percent / 100.0);
    }
    return picture;
}

void ShowPicture(QLabel& label, const QString& name) {
    new SharpPicture(label, name);  // owned by the label
}

QString EmbeddedText(const QString& name) {
    const QResource resource(QStringLiteral(":/text/%1").arg(name));
    return QString::fromUtf8(resource.uncompressedData());
}

}  // namespace tavrix::ui
