#pragma once

#include <QColor>
#include <QFont>

class QWidget;

namespace deved {

// A colour written as &H00BBGGRR& (blue, green, red), the way the designs give colours.
inline QColor bgrColor(quint32 bgr) {
    return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}

// The colours the windows use, by name.
namespace palette {
inline const QColor red = bgrColor(0x0000FF);
inline const QColor green = bgrColor(0x00FF00);
inline const QColor yellow = bgrColor(0x00FFFF);
inline const QColor orange = bgrColor(0x0080FF);
inline const QColor darkGreen = bgrColor(0x004000); // draw bar, not hit
inline const QColor midGreen = bgrColor(0x008000);  // save bar, not saved
inline const QColor black = bgrColor(0x000000);
inline const QColor white = bgrColor(0xFFFFFF);
inline const QColor grey40 = bgrColor(0x404040);
inline const QColor grey80 = bgrColor(0x808080);
inline const QColor greyC0 = bgrColor(0xC0C0C0);
inline const QColor greyE0 = bgrColor(0xE0E0E0);
inline const QColor lightBlue = bgrColor(0xFFC0C0); // close buttons
inline const QColor darkTeal = bgrColor(0x404000);  // "Opciones" text
inline const QColor cyan = bgrColor(0xFFFF00);
// The system colours of the standard scheme (window frame, menu text, window text) are all
// near-black; the highlight text is white.
inline const QColor systemDark = QColor(0x10, 0x10, 0x10);
inline const QColor highlightText = white;
} // namespace palette

// The type faces of the designs, mapped to free metric-compatible fonts from Debian.
enum class Face {
    SansSerif,     // "MS Sans Serif" -> Liberation Sans
    TimesNewRoman, // "Times New Roman" -> Liberation Serif
    Serif,         // "MS Serif" -> Liberation Serif
    Batang,        // a serif face for the vertical captions -> DejaVu Serif
};

struct FontStyle {
    bool bold = false;
    bool italic = false;
    bool underline = false;
};

// A font of `points` as the designs give them (at 96 dots per inch).
QFont designFont(Face face, double points, FontStyle style = {});
inline QFont boldFont(Face face, double points) {
    return designFont(face, points, {.bold = true});
}

// Sets the text colour of a label, button or text box without touching its other colours.
void setTextColor(QWidget* widget, const QColor& color);

} // namespace deved
