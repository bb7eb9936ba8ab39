#include "store/ProfileNameRules.h"

#include <QCoreApplication>
#include <QStringList>

#include <optional>

namespace deved {

namespace {

// The translation context of the refusals below.
struct Messages {
    Q_DECLARE_TR_FUNCTIONS(deved::ProfileNameRules)
};

constexpr qsizetype kMaxNameLength = 64;

// Names that Windows keeps for devices, also with an extension ("nul.txt") and in any case: a
// profile under one of them could not be copied there.
bool isWindowsDeviceName(const QString& name) {
    static const QStringList kDevices = [] {
        QStringList devices{QStringLiteral("CON"), QStringLiteral("PRN"), QStringLiteral("AUX"),
                            QStringLiteral("NUL")};
        // Windows also reserves the ports with a superscript digit.
        for (const QString& port : {QStringLiteral("COM"), QStringLiteral("LPT")})
            for (const QString& digit :
                 {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                  QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("6"),
                  QStringLiteral("7"), QStringLiteral("8"), QStringLiteral("9"),
                  QStringLiteral("\u00B9"), QStringLiteral("\u00B2"), QStringLiteral("\u00B3")})
                devices.append(port + digit);
        return devices;
    }();
    // Windows ignores blanks at the end of the part before the extension ("CON .txt").
    QStringView base = QStringView(name).left(name.indexOf(QLatin1Char('.')));
    while (base.endsWith(QLatin1Char(' ')))
        base.chop(1);
    return kDevices.contains(base, Qt::CaseInsensitive);
}

QString codePoint(char32_t c) {
    return QStringLiteral("U+%1").arg(uint(c), 4, 16, QLatin1Char('0')).toUpper();
}

// What a character that a name may not hold looks like.
enum class Look { Nothing, Space };

// A range of code points, first to last, that a name may not hold.
struct InvisibleRange {
    char32_t first;
    char32_t last;
    Look look;
};

// Characters that show nothing where they stand, so that a name holding one looks exactly like
// the name without it (or with a plain space) and still names another file. Kept as ranges of
// code points, from Unicode 15.0's data files (Qt has no query for the first set):
//  - Default_Ignorable_Code_Point (DerivedCoreProperties.txt): characters that a text shows
//    nothing for, such as U+034F COMBINING GRAPHEME JOINER, U+FE0F VARIATION SELECTOR-16, the
//    Hangul fillers U+115F, U+1160, U+3164 and U+FFA0, the tags from U+E0000;
//  - U+2800 BRAILLE PATTERN BLANK, a blank cell that fonts draw as nothing;
//  - the spaces other than U+0020 (general category Zs), among them the no-break spaces
//    U+00A0 and U+202F, and the line and paragraph separators U+2028 and U+2029 (Zl, Zp).
// Characters of general category Cf (format), which the first set mostly holds, are refused as
// well by their category, which Qt knows.
const InvisibleRange kInvisibleCharacters[] = {
    // Default_Ignorable_Code_Point
    {0x00AD, 0x00AD, Look::Nothing},
    {0x034F, 0x034F, Look::Nothing},
    {0x061C, 0x061C, Look::Nothing},
    {0x115F, 0x1160, Look::Nothing},
    {0x17B4, 0x17B5, Look::Nothing},
    {0x180B, 0x180F, Look::Nothing},
    {0x200B, 0x200F, Look::Nothing},
    {0x202A, 0x202E, Look::Nothing},
    {0x2060, 0x206F, Look::Nothing},
    {0x3164, 0x3164, Look::Nothing},
    {0xFE00, 0xFE0F, Look::Nothing},
    {0xFEFF, 0xFEFF, Look::Nothing},
    {0xFFA0, 0xFFA0, Look::Nothing},
    {0xFFF0, 0xFFF8, Look::Nothing},
    {0x1BCA0, 0x1BCA3, Look::Nothing},
    {0x1D173, 0x1D17A, Look::Nothing},
    {0xE0000, 0xE0FFF, Look::Nothing},
    // A blank with a glyph of its own
    {0x2800, 0x2800, Look::Nothing},
    // Spaces (Zs) but U+0020, line and paragraph separators (Zl, Zp)
    {0x00A0, 0x00A0, Look::Space},
    {0x1680, 0x1680, Look::Space},
    {0x2000, 0x200A, Look::Space},
    {0x2028, 0x2029, Look::Space},
    {0x202F, 0x202F, Look::Space},
    {0x205F, 0x205F, Look::Space},
    {0x3000, 0x3000, Look::Space},
};

std::optional<Look> invisibleLook(char32_t c) {
    for (const InvisibleRange& range : kInvisibleCharacters)
        if (c >= range.first && c <= range.last)
            return range.look;
    return std::nullopt;
}

// Why one character cannot be part of a name, or an empty text when it can.
QString characterRefusal(char32_t c) {
    if (QChar::category(c) == QChar::Other_Control)
        return Messages::tr("El nombre del perfil no puede contener caracteres de control.");
    // "ZE\u00A06" would look exactly like "ZE 6" and still name another file.
    const std::optional<Look> look = invisibleLook(c);
    if (look == Look::Space)
        return Messages::tr("El nombre del perfil no puede contener el espacio especial %1: "
                            "entre palabras solo vale el espacio normal.")
            .arg(codePoint(c));
    // Invisible: "\uFEFFZE6" would look exactly like "ZE6" and still name another file.
    if (look || QChar::category(c) == QChar::Other_Format)
        return Messages::tr("El nombre del perfil no puede contener el carácter invisible %1.")
            .arg(codePoint(c));
    // What a broken conversion leaves in place of a lost character: names that lost different
    // characters would look alike.
    if (c == 0xFFFD)
        return Messages::tr("El nombre del perfil no puede contener el carácter de sustitución "
                            "U+FFFD, que ocupa el lugar de un carácter perdido.");
    // Path separators would leave the folder; the rest are characters Windows file systems
    // refuse in names.
    if (c < 0x80 && QByteArrayView("/\\<>:\"|?*").contains(char(c)))
        return Messages::tr("El nombre del perfil no puede contener el carácter «%1».")
            .arg(QChar(c));
    return {};
}

} // namespace

QString canonicalProfileName(const QString& name) {
    return name.normalized(QString::NormalizationForm_C);
}

QString profileNameRefusal(const QString& given) {
    if (given.isEmpty())
        return Messages::tr("El nombre del perfil está vacío.");
    // Half of a surrogate pair is no character: every such name would become the same file
    // name once encoded.
    if (!given.isValidUtf16())
        return Messages::tr("El nombre del perfil contiene un carácter que no es Unicode válido.");
    const QString name = canonicalProfileName(given);
    if (name.size() > kMaxNameLength)
        return Messages::tr("El nombre del perfil tiene más de %1 caracteres.").arg(kMaxNameLength);
    for (const char32_t c : name.toUcs4())
        if (QString reason = characterRefusal(c); !reason.isEmpty())
            return reason;
    if (name.trimmed().isEmpty())
        return Messages::tr("El nombre del perfil solo tiene espacios.");
    // Covers "." and "..", and keeps profiles from becoming hidden files.
    if (name.startsWith(QLatin1Char('.')))
        return Messages::tr("El nombre del perfil no puede empezar por un punto.");
    // Windows drops both from the end of a file name, so "x." and "x " would be "x" there.
    if (name.endsWith(QLatin1Char('.')) || name.back().isSpace())
        return Messages::tr("El nombre del perfil no puede terminar en un punto ni en un espacio.");
    // "x.ini" would name the file "x.ini.ini"; taking it for "x" would give two names one file.
    if (name.endsWith(QStringLiteral(".ini"), Qt::CaseInsensitive))
        return Messages::tr("El nombre del perfil no debe terminar en «.ini»: el programa ya lo "
                            "añade al nombre del archivo.");
    if (isWindowsDeviceName(name))
        return Messages::tr("«%1» es un nombre que Windows reserva para un dispositivo; no "
                            "puede ser el nombre de un perfil.")
            .arg(name);
    return {};
}

} // namespace deved
