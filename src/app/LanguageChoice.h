#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <QTranslator>

#include <optional>

namespace deved {

// The language the program speaks: Spanish, the language its windows were drawn for, unless
// the command line asks for another with "--lang CODE" ("--lang=CODE", one dash or two; the
// last one counts). The desktop's locale (LANG, LANGUAGE) never chooses it: an English desktop
// still gets the Spanish windows, and English is there for whoever asks for it.
//
// The program's own texts come from the catalogue deved6_CODE embedded in the executable;
// Qt's own texts (the buttons of its dialogs, the frame of --help) from Qt's catalogue for the
// same language. A language without a catalogue is said once on stderr and Spanish is used.
class LanguageChoice {
    Q_DECLARE_TR_FUNCTIONS(deved::LanguageChoice)

public:
    // `arguments` as QCoreApplication::arguments() gives them, the program's name first.
    explicit LanguageChoice(const QStringList& arguments);
    ~LanguageChoice();
    LanguageChoice(const LanguageChoice&) = delete;
    LanguageChoice& operator=(const LanguageChoice&) = delete;

    // The language spoken: "es", or the code of a catalogue that exists ("en").
    QString language() const { return language_; }
    bool isSpanish() const { return language_ == kSpanish; }

    // Installs the program's catalogue into the application object, which must exist, and
    // says on stderr when the language asked for has none. Spanish needs no catalogue: its
    // texts are the source texts, so a Spanish start loads nothing.
    void installProgramTexts();
    // Installs Qt's own catalogue for the language, for Qt's dialogs and --help's frame.
    void installQtTexts();

    // While one lives, tr() gives the Spanish source texts again, for output that must not
    // change with the language: the JSON that scripts read. The catalogue comes back after.
    class SourceTextsOnly {
    public:
        SourceTextsOnly();
        ~SourceTextsOnly();
        SourceTextsOnly(const SourceTextsOnly&) = delete;
        SourceTextsOnly& operator=(const SourceTextsOnly&) = delete;

    private:
        QTranslator* removed_ = nullptr;
    };

    static constexpr char kSpanish[] = "es";

private:
    QString language_ = QString::fromLatin1(kSpanish);
    std::optional<QString> unavailable_; // a language asked for, as typed, that has no catalogue
    QTranslator programTexts_;
    QTranslator qtTexts_;
};

} // namespace deved
