#pragma once

#include <QPixmap>
#include <QString>

namespace tavrix::ui {

// A picture of data/images by its name ("sign-leo"): raw pixels rendered while building, so
// showing one decodes nothing. A missing or damaged one gives an empty picture.
QPixmap Picture(const QString& name);

// A text of data by its file name ("about.txt"), embedded while building; empty if missing.
QString EmbeddedText(const QString& name);

}  // namespace tavrix::ui
