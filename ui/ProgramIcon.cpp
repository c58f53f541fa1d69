#include "ui/ProgramIcon.h"

#include <QIcon>
#include <QPixmap>
#include <QString>
#include <array>

#include "ui/Pictures.h"

namespace tavrix::ui {

QString DesktopId() {
    return QStringLiteral(TAVRIX_DESKTOP_ID);
}

QIcon ProgramIcon() {
    const QIcon installed = QIcon::fromTheme(DesktopId());
    if (!installed.isNull() && !installed.availableSizes().isEmpty()) return installed;
    // Raw pixels, like the pictures: no image decoder and its plug-ins at start-up.
    QIcon embedded;
    for (const int size : std::array{TAVRIX_ICON_SIZES})
        embedded.addPixmap(QPixmap::fromImage(EmbeddedPixels(
            QStringLiteral(":/program-icon/%1px/%2.argb").arg(size).arg(DesktopId()))));
    return embedded;
}

}  // namespace tavrix::ui
