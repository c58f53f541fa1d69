// The program as the desktop shows it: the windows' icon and the screenshot of the main window
// that the AppStream data shows.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>

#include "PromptsRecorder.h"
#include "core/Clock.h"
#include "core/DateSettings.h"
#include "generator/GeneratorWindow.h"
#include "names/NamesWindow.h"
#include "ui/ProgramIcon.h"
#include "app/WindowSet.h"
#include "mainwindow/ResultListModel.h"
#include "about/AboutWindow.h"

namespace {

// An icon theme with the program's icon as a plain square of one colour, in two sizes.
void WriteTheme(const QString& root, QColor colour) {
    const QString theme = root + QStringLiteral("/hicolor");
    QDir().mkpath(theme);
    QFile index(theme + QStringLiteral("/index.theme"));
    ASSERT_TRUE(index.open(QIODevice::WriteOnly));
    index.write(
        "[Icon Theme]\nName=Hicolor\nDirectories=16x16/apps,48x48/apps\n\n"
        "[16x16/apps]\nSize=16\nContext=Applications\nType=Threshold\n\n"
        "[48x48/apps]\nSize=48\nContext=Applications\nType=Threshold\n");
    index.close();
    for (const int size : {16, 48}) {
        const QString dir = theme + QStringLiteral("/%1x%1/apps").arg(size);
        QDir().mkpath(dir);
        QImage square(size, size, QImage::Format_ARGB32);
        square.fill(colour);
        ASSERT_TRUE(square.save(dir + QLatin1Char('/') + tavrix::ui::DesktopId() +
                                QStringLiteral(".png")));
    }
}

QColor Centre(const QIcon& icon, int size) {
    const QImage image = icon.pixmap(size).toImage();
    return image.pixelColor(image.width() / 2, image.height() / 2);
}

// The desktop's icon theme for the length of a test: hicolor, the theme every other one falls
// back to, found in `paths`.
struct IconTheme {
    const QStringList savedPaths = QIcon::themeSearchPaths();
    const QString savedName = QIcon::themeName();
    explicit IconTheme(const QStringList& paths) {
        QIcon::setThemeSearchPaths(paths);
        QIcon::setThemeName(QStringLiteral("hicolor"));
    }
    ~IconTheme() {
        QIcon::setThemeName(savedName);
        QIcon::setThemeSearchPaths(savedPaths);
    }
};

}  // namespace

TEST(ProgramIcon, TheWindowsShowTheIconOfTheInstalledTheme) {
    QTemporaryDir dir;
    WriteTheme(dir.path(), QColor(0, 160, 0));
    const IconTheme theme({dir.path()});
    tavrix::app::PrepareApplication(*qApp);
    EXPECT_EQ(QGuiApplication::desktopFileName(), "example.tavrix.Tavrix");

    tavrix::test::PromptsRecorder prompts;
    const tavrix::core::FixedClock clock(tavrix::core::Date{2026, 12, 13});
    const tavrix::core::FixedDateSettings settings;
    tavrix::app::WindowSet windows({prompts, clock, settings, [] { return 1024; }});
    for (QWidget* window : std::initializer_list<QWidget*>{windows.ZodForm.get(), windows.AboutForm,
                                                           windows.GenForm, windows.NameForm})
        for (const int size : {16, 48})
            EXPECT_EQ(Centre(window->windowIcon(), size), QColor(0, 160, 0))
                << window->objectName().toStdString() << " " << size;
}

TEST(ProgramIcon, WithoutAnInstalledIconTheEmbeddedOneIsShown) {
    QTemporaryDir empty;
    const IconTheme theme({empty.path()});
    const QIcon icon = tavrix::ui::ProgramIcon();
    // Every size of the icon theme, drawn from the program's drawing.
    QSvgRenderer drawing(QStringLiteral(TAVRIX_ICON_SVG));
    ASSERT_TRUE(drawing.isValid());
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        EXPECT_TRUE(icon.availableSizes().contains(QSize(size, size))) << size;
        QImage drawn(size, size, QImage::Format_ARGB32_Premultiplied);
        drawn.fill(Qt::transparent);
        QPainter painter(&drawn);
        drawing.render(&painter, QRectF(0, 0, size, size));
        painter.end();
        EXPECT_EQ(icon.pixmap(size).toImage().convertToFormat(drawn.format()), drawn) << size;
    }
}

// Writes the screenshot of the main window showing a profile into the build tree; a copy of it
// is data/screenshots/main-window.png.
TEST(Screenshot, TheMainWindowShowingAProfile) {
    tavrix::test::PromptsRecorder prompts;
    const tavrix::core::FixedClock clock(tavrix::core::Date{2026, 12, 13});
    const tavrix::core::FixedDateSettings settings;
    tavrix::app::WindowSet windows({prompts, clock, settings, [] { return 1024; }});
    windows.ShowMainWindow();
    auto& form = *windows.ZodForm;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    for (const char c : std::string("8002154530")) QTest::keyClick(form.MaskEdit1, c);
    ASSERT_GT(form.Rows().rowCount(), 30);
    ASSERT_TRUE(prompts.messages.isEmpty());

    QCoreApplication::processEvents();  // the list lays its rows out on its next turn
    const QImage shot = form.grab().toImage();
    EXPECT_EQ(shot.size(), QSize(692, 361));
    int brown = 0;  // the values' ink: the rows are drawn, not only listed
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            brown += shot.pixelColor(x, y) == QColor(119, 95, 65);
    EXPECT_GT(brown, 300);
    const QString file = QStringLiteral(TAVRIX_SCREENSHOT);
    QDir().mkpath(QFileInfo(file).path());
    ASSERT_TRUE(shot.save(file, "PNG", 0));
    EXPECT_EQ(QImage(file).convertToFormat(shot.format()), shot);
}
