#include "app/LanguageChoice.h"

#include "app/ProgramName.h"

#include <QLibraryInfo>
#include <QTextStream>

#include <algorithm>

namespace deved {

namespace {

// Where the build embeds the program's catalogues (qt_add_translations in src/app).
constexpr char kCatalogueFolder[] = ":/i18n";

// The program catalogue in use, for SourceTextsOnly; none while the program speaks Spanish.
QTranslator* installedProgramTexts = nullptr;

// The value of the last "--lang" among `arguments` (after the program's name), and whether
// there was one. Written as the command line's parser reads it: "--lang CODE", "--lang=CODE",
// and the same with one dash; nothing after "--" is an option.
std::pair<QString, bool> askedLanguage(const QStringList& arguments) {
    QString asked;
    bool found = false;
    for (qsizetype k = 1; k < arguments.size(); ++k) {
        QStringView argument = arguments[k];
        if (argument == u"--")
            break;
        if (!argument.startsWith(u'-'))
            continue;
        argument = argument.mid(argument.startsWith(u"--") ? 2 : 1);
        if (argument == u"lang" && k + 1 < arguments.size()) {
            asked = arguments[++k];
            found = true;
        } else if (argument.startsWith(u"lang=")) {
            asked = argument.mid(5).toString();
            found = true;
        }
    }
    return {asked, found};
}

// The language part of a code as people write it ("en", "EN", "en_GB", "en-US.UTF-8"), or
// the empty text when it is no language code, so that it never names a file elsewhere.
QString languageCode(const QString& asked) {
    const auto end = std::find_if(asked.begin(), asked.end(),
                                  [](QChar c) { return QStringView(u"_-.@").contains(c); });
    const QString code = QStringView(asked.begin(), end).toString().toLower();
    const bool letters =
        std::all_of(code.begin(), code.end(), [](QChar c) { return c >= u'a' && c <= u'z'; });
    return letters && code.size() >= 2 && code.size() <= 3 ? code : QString();
}

} // namespace

LanguageChoice::LanguageChoice(const QStringList& arguments) {
    const auto [asked, askedFor] = askedLanguage(arguments);
    const QString code = languageCode(asked);
    if (!askedFor || code == QLatin1StringView(kSpanish))
        return;
    if (!code.isEmpty() &&
        programTexts_.load(QStringLiteral("deved6_") + code, QString::fromLatin1(kCatalogueFolder)))
        language_ = code;
    else
        unavailable_ = asked;
}

LanguageChoice::~LanguageChoice() {
    if (installedProgramTexts == &programTexts_)
        installedProgramTexts = nullptr;
}

void LanguageChoice::installProgramTexts() {
    if (unavailable_) {
        // Said in Spanish, the language the program goes on in.
        QTextStream(stderr) << kProgramName << ": "
                            << tr("no hay traducción al idioma «%1»; el programa sigue en "
                                  "español")
                                   .arg(*unavailable_)
                            << Qt::endl;
        return;
    }
    if (isSpanish() || installedProgramTexts == &programTexts_)
        return;
    QCoreApplication::installTranslator(&programTexts_);
    installedProgramTexts = &programTexts_;
}

void LanguageChoice::installQtTexts() {
    if (qtTexts_.load(QStringLiteral("qtbase_") + language_,
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&qtTexts_);
}

LanguageChoice::SourceTextsOnly::SourceTextsOnly() : removed_(installedProgramTexts) {
    if (removed_)
        QCoreApplication::removeTranslator(removed_);
}

LanguageChoice::SourceTextsOnly::~SourceTextsOnly() {
    if (removed_)
        QCoreApplication::installTranslator(removed_);
}

} // namespace deved
