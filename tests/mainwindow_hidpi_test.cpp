// The pictures on a screen of device pixel ratio 2 (this binary's main sets QT_SCALE_FACTOR=2
// before the application starts): they are drawn from the drawings with twice the pixels, as
// sharp as the text, never as a 1x bitmap enlarged.

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QSvgRenderer>
#include <QTest>
#include <cmath>

#include "PromptsRecorder.h"
#include "TestNumbers.h"
#include "about/AboutWindow.h"
#include "core/Clock.h"
#include "core/DateSettings.h"
#include "mainwindow/MainWindow.h"
#include "ui/Pictures.h"

namespace {

// The drawing rendered afresh at `scale` times its own size, as the program's build renders it
// (sizes rounded to the nearest pixel), on the white ground of the icon column.
QImage Drawn(const char* name, double scale, QColor ground = Qt::white) {
    QSvgRenderer renderer(QStringLiteral(TAVRIX_IMAGES_DIR "/%1.svg").arg(QLatin1String(name)));
    EXPECT_TRUE(renderer.isValid()) << name;
    const QSize own = renderer.defaultSize();
    const QSize size(static_cast<int>(std::lround(own.width() * scale)),
                     static_cast<int>(std::lround(own.height() * scale)));
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(ground);
    QPainter painter(&image);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    return image;
}

// The largest difference of a colour channel between two images of the same size.
int MaxDifference(const QImage& a, const QImage& b) {
    EXPECT_EQ(a.size(), b.size());
    int most = 0;
    for (int y = 0; y < std::min(a.height(), b.height()); ++y)
        for (int x = 0; x < std::min(a.width(), b.width()); ++x) {
            const QColor p = a.pixelColor(x, y), q = b.pixelColor(x, y);
            most = std::max({most, std::abs(p.red() - q.red()), std::abs(p.green() - q.green()),
                             std::abs(p.blue() - q.blue())});
        }
    return most;
}

// How many pixels differ clearly between two images of the same size.
int ClearlyDifferentPixels(const QImage& a, const QImage& b) {
    int count = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QColor p = a.pixelColor(x, y), q = b.pixelColor(x, y);
            count += std::abs(p.red() - q.red()) + std::abs(p.green() - q.green()) +
                         std::abs(p.blue() - q.blue()) >
                     96;
        }
    return count;
}

// The image enlarged twice as a screen would enlarge a 1x bitmap: each pixel becomes four, or
// the smooth way.
QImage Enlarged(const QImage& image, Qt::TransformationMode mode) {
    return image.scaled(image.size() * 2, Qt::IgnoreAspectRatio, mode);
}

// Expects `shown` (grabbed at ratio 2) to be the drawing at 2x and unlike an enlarged 1x bitmap.
void ExpectDrawnAtTwice(const QImage& shown, const char* name, QColor ground = Qt::white) {
    const QImage twice = Drawn(name, 2, ground);
    const QImage once = Drawn(name, 1, ground);
    ASSERT_EQ(shown.size(), twice.size()) << name;
    EXPECT_LE(MaxDifference(shown, twice), 2) << name;
    // The drawing has detail finer than a 1x pixel, which an enlarged bitmap cannot show: lines
    // and edges one 2x pixel wide.
    for (const auto mode : {Qt::FastTransformation, Qt::SmoothTransformation})
        EXPECT_GT(ClearlyDifferentPixels(shown, Enlarged(once, mode)), 40) << name;
}

struct Window {
    tavrix::test::PromptsRecorder prompts;
    tavrix::core::FixedClock clock{tavrix::core::Date{2005, 3, 10}};
    tavrix::core::FixedDateSettings dateSettings;
    tavrix::mainwindow::TZodForm form{{prompts, clock, dateSettings, [] { return 1024; }}};
    Window() {
        form.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&form));
    }
};

}  // namespace

TEST(HiDpi, TheScreenHasRatioTwo) {
    Window w;
    ASSERT_EQ(w.form.devicePixelRatio(), 2.0) << "QT_SCALE_FACTOR=2 did not take";
    EXPECT_EQ(w.form.size(), QSize(692, 361));  // the layout keeps its logical size
}

TEST(HiDpi, TheIconColumnDrawsTheDrawingsAtTwiceTheirPixels) {
    Window w;
    for (char c : tavrix::test::NumberFor(1985, 10, 29, "625"))  // a woman born in Scorpio
        QTest::keyClick(w.form.MaskEdit1, c);
    ASSERT_TRUE(w.form.Shown());
    const QImage icons = w.form.ListBox2->viewport()->grab().toImage();
    ASSERT_EQ(icons.devicePixelRatio(), 2.0);
    const char* names[3] = {"sign-scorpio", "glyph-scorpio", "female"};
    for (int item = 0; item < 3; ++item) {
        // At the same logical place as on a plain screen: x 10, 35 below the item's top.
        const QRect at(QPoint(10, item * 95 + 35) * 2, QSize(100, 100));
        const QImage shown = icons.copy(at).convertToFormat(QImage::Format_ARGB32_Premultiplied);
        ExpectDrawnAtTwice(shown, names[item]);
        // Nothing of it outside its square.
        EXPECT_EQ(icons.pixelColor(at.left() - 1, at.center().y()), QColor(Qt::white));
        EXPECT_EQ(icons.pixelColor(at.right() + 1, at.center().y()), QColor(Qt::white));
    }
}

TEST(HiDpi, TheSidePictureAndTheBannerAreDrawnAtTwiceTheirPixels) {
    Window w;
    auto* image1 = w.form.findChild<QLabel*>(QStringLiteral("Image1"));
    ASSERT_NE(image1, nullptr);
    const QImage side =
        image1->grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    ExpectDrawnAtTwice(side, "side-picture", image1->palette().color(QPalette::Window));

    tavrix::about::TAboutForm about;
    about.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&about));
    const QImage banner =
        about.Image1->grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    ExpectDrawnAtTwice(banner, "banner", about.Image1->palette().color(QPalette::Window));
}

// Every scale the build renders gives the drawing at that scale; a ratio between two of them
// gives the size it asks for, reduced from the larger rendering.
TEST(HiDpi, PicturesForEachScreenRatio) {
    struct Case {
        double ratio;
        int pixels;  // of a 50 x 50 picture
        bool rendered;
    };
    for (const Case c : {Case{1, 50, true}, Case{1.25, 63, true}, Case{1.5, 75, true},
                         Case{1.75, 88, true}, Case{2, 100, true}, Case{2.5, 125, true},
                         Case{3, 150, true}, Case{1.1, 55, false}, Case{2.2, 110, false}}) {
        const QPixmap picture = tavrix::ui::Picture(QStringLiteral("sign-leo"), c.ratio);
        EXPECT_EQ(picture.size(), QSize(c.pixels, c.pixels)) << c.ratio;
        EXPECT_EQ(picture.devicePixelRatio(), c.ratio);
        EXPECT_NEAR(picture.deviceIndependentSize().width(), 50, 0.5) << c.ratio;
        if (c.rendered) {
            EXPECT_LE(MaxDifference(
                          picture.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
                          Drawn("sign-leo", c.ratio, Qt::transparent)),
                      2)
                << c.ratio;
        }
    }
    // Beyond the largest rendering: that one, which Qt enlarges as it paints.
    const QPixmap huge = tavrix::ui::Picture(QStringLiteral("sign-leo"), 4);
    EXPECT_EQ(huge.size(), QSize(150, 150));
    EXPECT_EQ(huge.devicePixelRatio(), 3.0);
    EXPECT_TRUE(tavrix::ui::Picture(QStringLiteral("no-such-picture"), 2).isNull());
}
