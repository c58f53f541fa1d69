/*
 * Reads the system locale's short date pattern through Qt; the core parser derives the settings or
 * a refusal.
 */
#include "ui/QtDateSettings.h"

#include <QLocale>

namespace tavrix::ui {

core::Result<core::DateSettings> QtDateSettings::Read() const {
    return core::DateSettingsFromPattern(
        QLocale::system().dateFormat(QLocale::ShortFormat).toStdString());
}

}  // namespace tavrix::ui
