#include "store/ProfileNameRules.h"

#include <QCoreApplication>
#include <QStringList>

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

// Why one character cannot be part of a name, or an empty text when it can.
QString characterRefusal(char32_t c) {
    if (QChar::category(c) == QChar::Other_Control)
        return Messages::tr("El nombre del perfil no puede contener caracteres de control.");
    // Invisible: "\uFEFFZE6" would look exactly like "ZE6" and still name another file.
    if (QChar::category(c) == QChar::Other_Format)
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
