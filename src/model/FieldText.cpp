/*
 * Formats numbers, line letters and field texts for display, and joins field texts back into one
 * line string. shownField tries a readable number first, then "--" for unfilled text, then the
 * trimmed text itself.
 */
#include "model/FieldText.h"

#include "model/NumberText.h"

#include <QStringList>

#include <algorithm>
#include <optional>

namespace deved {

QString twoDigits(int number) {
    return QStringLiteral("%1").arg(number, 2, 10, QLatin1Char('0'));
}

QString lineName(int line) {
    return QString(QChar::fromLatin1(lineLetter(line)));
}

bool isUnfilled(QStringView text) {
    const QStringView kept = text.trimmed();
    // An empty or all-blank text leaves an empty range, which all_of accepts, so it counts as
    // unfilled.
    return std::all_of(kept.begin(), kept.end(), [](QChar c) { return c == u'0'; });
}

QString shownField(const QString& text) {
    if (const std::optional<int> number = readLotteryNumber(text))
        return twoDigits(*number);
    return isUnfilled(text) ? QStringLiteral("--") : text.trimmed();
}

QString shownLine(const std::array<QString, kFieldsPerLine>& fields) {
    QStringList shown;
    for (const QString& field : fields)
        shown << shownField(field);
    return shown.join(QLatin1Char(' '));
}

QString joinedFields(std::span<const QString> fields) {
    QStringList texts;
    for (const QString& field : fields)
        texts << field.trimmed();
    QString joined = texts.join(QLatin1Char(' '));
    // Empty trailing fields leave trailing spaces: "01", "05" and four empty fields join to "01 05
    // ", which is trimmed to "01 05".
    while (joined.endsWith(QLatin1Char(' ')))
        joined.chop(1);
    return joined;
}

} // namespace deved
