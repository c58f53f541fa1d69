// Renders the SVG drawings during the build, so the program shows ready pixels: it needs neither
// an SVG renderer nor an image decoder while it starts.
//
// Usage: render_svg argb|png OUTPUT_DIR SCALE[,SCALE...] FILE.svg...
// Each FILE.svg becomes OUTPUT_DIR/SCALE/FILE.argb (or .png) for each SCALE: a number is per
// cent of the drawing's own size, rounded to the nearest pixel (50 pixels at 125 give 63); a
// number with "px" is a square of that many pixels (the icon theme's "48px").
// An .argb file is the width and the height as two 32-bit numbers, then the pixels, row by row,
// as 32-bit premultiplied ARGB words; all in the byte order of the machine that builds.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QStringList>
#include <QSvgRenderer>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

bool WriteArgb(const QImage& image, const QString& path) {
    QFile raw(path);
    const quint32 size[2] = {static_cast<quint32>(image.width()),
                             static_cast<quint32>(image.height())};
    return raw.open(QIODevice::WriteOnly) &&
           raw.write(reinterpret_cast<const char*>(size), sizeof size) == sizeof size &&
           raw.write(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes()) ==
               image.sizeInBytes();
}

}  // namespace

int main(int argc, char** argv) {
    const bool png = argc >= 2 && std::strcmp(argv[1], "png") == 0;
    if (argc < 5 || (!png && std::strcmp(argv[1], "argb") != 0)) {
        std::fputs("usage: render_svg argb|png OUTPUT_DIR SCALE[,SCALE...] FILE.svg...\n", stderr);
        return 2;
    }
    QGuiApplication app(argc, argv);  // fonts, for pictures that hold text
    const QString outDir = QString::fromLocal8Bit(argv[2]);
    struct Scale {
        QString name;
        int number;
        bool pixels;
    };
    std::vector<Scale> scales;
    for (const QString& name : QString::fromLatin1(argv[3]).split(QLatin1Char(','))) {
        const bool pixels = name.endsWith(QStringLiteral("px"));
        bool ok = false;
        const int number = (pixels ? name.chopped(2) : name).toInt(&ok);
        if (!ok || number < 1 || number > 1000) {
            std::fprintf(stderr, "render_svg: '%s' is not a scale\n", qPrintable(name));
            return 2;
        }
        scales.push_back({name, number, pixels});
    }
    for (int i = 4; i < argc; ++i) {
        const QString file = QString::fromLocal8Bit(argv[i]);
        QSvgRenderer renderer(file);
        if (!renderer.isValid()) {
            std::fprintf(stderr, "%s: not a picture this renderer can read\n", argv[i]);
            return 1;
        }
        const QSize own = renderer.defaultSize();
        for (const Scale& scale : scales) {
            const int n = scale.number;
            const QSize size =
                scale.pixels ? QSize(n, n)
                             : QSize((own.width() * n + 50) / 100, (own.height() * n + 50) / 100);
            QImage image(size, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::transparent);
            QPainter painter(&image);
            renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
            painter.end();
            const QString dir = outDir + QLatin1Char('/') + scale.name;
            const QString out = dir + QLatin1Char('/') + QFileInfo(file).completeBaseName() +
                                (png ? QStringLiteral(".png") : QStringLiteral(".argb"));
            const bool written =
                QDir().mkpath(dir) && (png ? image.save(out, "PNG", 0) : WriteArgb(image, out));
            if (!written) {
                std::fprintf(stderr, "%s: cannot write\n", qPrintable(out));
                return 1;
            }
        }
    }
    return 0;
}
