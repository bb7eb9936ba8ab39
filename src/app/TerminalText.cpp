#include "app/TerminalText.h"

namespace deved {

namespace {

// The characters that reorder the text around them (Unicode's Bidi_Control property):
// U+202E makes "premio 1º" read backwards.
bool isBidiControl(char16_t c) {
    return c == 0x061C || c == 0x200E || c == 0x200F || (c >= 0x202A && c <= 0x202E) ||
           (c >= 0x2066 && c <= 0x2069);
}

} // namespace

QString visibleOnTerminal(QStringView text) {
    QString shown;
    shown.reserve(text.size());
    for (const QChar character : text) {
        const char16_t c = character.unicode();
        if (c < 0x20 || c == 0x7F)
            shown += QStringLiteral("\\x%1").arg(uint(c), 2, 16, QLatin1Char('0'));
        else if ((c >= 0x80 && c < 0xA0) || isBidiControl(c) || c == 0x2028 || c == 0x2029)
            shown += QStringLiteral("\\u%1").arg(uint(c), 4, 16, QLatin1Char('0'));
        else
            shown += character;
    }
    return shown;
}

} // namespace deved
