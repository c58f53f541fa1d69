#pragma once

#include <QImage>
#include <QPixmap>
#include <QString>

class QLabel;

namespace tavrix::ui {

// A picture of data/images by its name ("sign-leo") for a screen of the given device pixel
// ratio: raw pixels rendered from the drawing while building, so showing one decodes nothing.
// It has as many pixels as the ratio asks (a 50 x 50 picture has 100 x 100 at ratio 2) and
// carries that ratio, so it covers its own size in logical pixels. A ratio between two rendered
// ones reduces the larger rendering; a smaller one is never enlarged. A missing or damaged
// picture gives an empty one.
QPixmap Picture(const QString& name, qreal devicePixelRatio = 1.0);

// Shows the picture in the label, rendered for the label's screen, and again for the new screen
// when the window moves to one of another ratio.
void ShowPicture(QLabel& label, const QString& name);

// Raw pixels embedded while building (the width and the height as two 32-bit numbers, then
// premultiplied ARGB words) by their resource name; empty when missing or damaged. Stored
// uncompressed, they are read in place.
QImage EmbeddedPixels(const QString& name);

// A text of data by its file name ("about.txt"), embedded while building; empty if missing.
QString EmbeddedText(const QString& name);

}  // namespace tavrix::ui
