#include "app/CommandLine.h"

#include "app/CheckCommand.h"
#include "app/CommandOutput.h"
#include "app/ExitStatus.h"
#include "app/LanguageChoice.h"
#include "app/ProgramName.h"
#include "store/ProfileLayout.h"
#include "store/ProfileStore.h"

#include <QCommandLineParser>
#include <QTextStream>

#include <optional>

namespace deved {

namespace {

// The options that the window reads: Qt's own (QGuiApplication's and QApplication's, and the
// X11 ones) and the program's --lang (LanguageChoice). Qt takes them with one dash or two, and
// the valued ones also as "-name=value".
struct WindowOption {
    const char* name;
    bool takesValue;
};
constexpr WindowOption kWindowOptions[] = {
    {"platform", true},
    {"platformpluginpath", true},
    {"platformtheme", true},
    {"plugin", true},
    {"qwindowgeometry", true},
    {"qwindowicon", true},
    {"qwindowtitle", true},
    {"session", true},
    {"display", true},
    {"geometry", true},
    {"title", true},
    {"icon", true},
    {"name", true},
    {"visual", true},
    {"style", true},
    {"stylesheet", true},
    {"dialogs", true},
    {"fontengine", true},
    {"qmljsdebugger", true},
    {"reverse", false},
    {"widgetcount", false},
    {"testability", false},
    {"sync", false},
    {"nograb", false},
    {"dograb", false},
    {"lang", true},
};

// The option's entry when `argument` is one of Qt's window options, and whether its value is
// already in it ("-style=fusion").
std::optional<WindowOption> windowOption(QStringView argument, bool* valueIncluded) {
    if (!argument.startsWith(u'-'))
        return std::nullopt;
    argument = argument.mid(argument.startsWith(u"--") ? 2 : 1);
    const qsizetype equals = argument.indexOf(u'=');
    *valueIncluded = equals >= 0;
    const QStringView name = *valueIncluded ? argument.left(equals) : argument;
    for (const WindowOption& option : kWindowOptions)
        if (name == QLatin1StringView(option.name) && (option.takesValue || !*valueIncluded))
            return option;
    return std::nullopt;
}

// The command line's options. Their texts are translated as they are made, so a parser made
// after a translator was installed shows that translator's texts.
struct Options {
    QCommandLineOption check, profile, slot, all, draw, folder, json, lang, help, version;
};

Options addOptions(QCommandLineParser& parser) {
    // "-check" as "--check", the way Qt's own options are written with one dash.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(CommandLine::tr(
        "DEVED 6 comprueba boletos de seis números de 1 a 43 y el complementario.\n"
        "Sin opciones abre su ventana. Con --check escribe sin ventana, por cada línea de los\n"
        "boletos guardados de un perfil, los números, los aciertos, si tiene el complementario\n"
        "y el premio, y el total.\n"
        "\n"
        "Estado de salida: 0 si la comprobación se hizo; 1 si la ventana no se puede abrir\n"
        "porque no hay pantalla; 2 si la orden no vale: una opción desconocida, un nombre de\n"
        "perfil no admitido, un perfil que no existe o no se puede leer, o un sorteo que no\n"
        "son seis números distintos de 1 a 43 y un complementario distinto de ellos; 74 si la\n"
        "salida no se pudo escribir entera (disco lleno, salida cerrada, límite de tamaño).\n"
        "\n"
        "La ventana admite además las opciones propias de Qt (-platform, -style, ...)."));
    // An option that also reaches the window, as --lang does, is added here, for both modes,
    // and to kWindowOptions, so that it alone still starts the window.
    Options options{
        QCommandLineOption(QStringLiteral("check"),
                           CommandLine::tr("Comprueba los boletos guardados sin abrir ninguna "
                                           "ventana ni necesitar pantalla.")),
        QCommandLineOption(QStringLiteral("profile"),
                           CommandLine::tr("El perfil que se comprueba; por omisión «ZE6»."),
                           CommandLine::tr("NOMBRE")),
        QCommandLineOption(
            QStringLiteral("slot"),
            CommandLine::tr("El boleto guardado que se comprueba, de 1 a 5 (TEKI 1 a TEKI 5). "
                            "Sin --slot ni --all, el 1: el que la ventana carga al empezar."),
            CommandLine::tr("N")),
        QCommandLineOption(QStringLiteral("all"),
                           CommandLine::tr("Comprueba los cinco boletos guardados.")),
        QCommandLineOption(
            QStringLiteral("draw"),
            CommandLine::tr("El sorteo contra el que se comprueba: los seis números y el "
                            "complementario, separados por espacios, como \"01 05 12 23 34 41 "
                            "07\". Por omisión, el sorteo guardado en el perfil."),
            CommandLine::tr("SORTEO")),
        QCommandLineOption(
            QStringLiteral("profile-dir"),
            CommandLine::tr("La carpeta de los perfiles; por omisión la del programa, ahora "
                            "«%1».")
                .arg(ProfileStore::defaultFolder()),
            CommandLine::tr("CARPETA")),
        QCommandLineOption(QStringLiteral("json"),
                           CommandLine::tr("Escribe el resultado como un documento JSON, igual "
                                           "en todos los idiomas.")),
        // LanguageChoice reads it; the parser knows it so that --help shows it.
        QCommandLineOption(QStringLiteral("lang"),
                           CommandLine::tr("El idioma de los textos, para la ventana y para "
                                           "esta orden: «en», inglés. Sin --lang, o con «es», "
                                           "español."),
                           CommandLine::tr("IDIOMA")),
        // Our own rather than Qt's help and version options: their descriptions are Spanish
        // even where Qt's translations lack them.
        QCommandLineOption({QStringLiteral("h"), QStringLiteral("help")},
                           CommandLine::tr("Muestra esta ayuda.")),
        QCommandLineOption({QStringLiteral("v"), QStringLiteral("version")},
                           CommandLine::tr("Muestra la versión del programa."))};
    parser.addOptions({options.check, options.profile, options.slot, options.all, options.draw,
                       options.folder, options.json, options.lang, options.help, options.version});
    return options;
}

} // namespace

bool CommandLine::isForWindow(const QStringList& arguments) {
    for (qsizetype k = 0; k < arguments.size(); ++k) {
        bool valueIncluded = false;
        const std::optional<WindowOption> option = windowOption(arguments[k], &valueIncluded);
        if (!option)
            return false;
        if (option->takesValue && !valueIncluded)
            ++k; // its value; Qt ignores a last option that lacks it, and so do we
    }
    return true;
}

bool CommandLine::isForWindow(int argc, char* argv[]) {
    QStringList arguments;
    for (int k = 1; k < argc; ++k)
        arguments << QString::fromLocal8Bit(argv[k]);
    return isForWindow(arguments);
}

int CommandLine::run(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QString::fromLatin1(kProgramName));
    QCoreApplication::setApplicationVersion(QStringLiteral(DEVED_VERSION));
    QTextStream err(stderr);
    const auto refuse = [&err](const QString& message) { return refuseInput(err, message); };
    // First, so that every message below, and the options' descriptions, are in its language.
    LanguageChoice language(QCoreApplication::arguments());
    language.installProgramTexts();

    QCommandLineParser parser;
    const Options options = addOptions(parser);
    const QStringList arguments = QCoreApplication::arguments();
    const bool parsed = parser.parse(arguments);
    if (!parsed && !parser.unknownOptionNames().isEmpty()) {
        const QString name = parser.unknownOptionNames().first();
        return refuse(tr("opción desconocida «%1%2»; vea «%3 --help»")
                          .arg(name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--"), name,
                               QString::fromLatin1(kProgramName)));
    }
    if (parsed && parser.isSet(options.version)) {
        return CommandOutput::print((QCoreApplication::applicationName() + QLatin1Char(' ') +
                                     QCoreApplication::applicationVersion() + QLatin1Char('\n'))
                                        .toUtf8(),
                                    err, kExitChecked);
    }
    if (!parsed || parser.isSet(options.help)) {
        // The help, or the parser's message for an option without its value: texts that Qt
        // writes in part itself, in the program's language once Qt's texts for it are loaded
        // (only here: a check should not pay for loading them). Option descriptions take their
        // language when they are made, hence the second parser.
        language.installQtTexts();
        QCommandLineParser inLanguage;
        addOptions(inLanguage);
        if (!inLanguage.parse(arguments))
            return refuse(inLanguage.errorText());
        return CommandOutput::print(inLanguage.helpText().toUtf8(), err, kExitChecked);
    }

    if (!parser.positionalArguments().isEmpty())
        return refuse(
            tr("argumento de más «%1»; vea «%2 --help»")
                .arg(parser.positionalArguments().first(), QString::fromLatin1(kProgramName)));
    if (!parser.isSet(options.check))
        return refuse(tr("las opciones --profile, --slot, --all, --draw, --profile-dir y --json "
                         "solo valen con --check"));

    CheckRequest request;
    if (parser.isSet(options.profile))
        request.profile = parser.value(options.profile);
    if (parser.isSet(options.folder))
        request.folder = parser.value(options.folder);
    request.allSlots = parser.isSet(options.all);
    if (parser.isSet(options.slot)) {
        if (request.allSlots)
            return refuse(tr("--slot y --all no van juntas: elija una"));
        bool isNumber = false;
        request.slot = parser.value(options.slot).toInt(&isNumber);
        if (!isNumber || request.slot < 1 || request.slot > profile::kSlots)
            return refuse(tr("--slot «%1»: el boleto guardado es un número de 1 a 5")
                              .arg(parser.value(options.slot)));
    }
    if (parser.isSet(options.draw))
        request.draw = parser.value(options.draw);
    request.json = parser.isSet(options.json);
    return CheckCommand::run(request, err);
}

} // namespace deved
