#include "app/LanguageChoice.h"
#include "app/ProgramSetup.h"
#include "store/ProfileStore.h"
#include "ui/kit/FlatButton.h"
#include "ui/main/MainWindow.h"
#include "ui/main/MainWindowControls.h"
#include "ui/main/OptionsMenu.h"
#include "ui/save/SaveWindow.h"

#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QTemporaryDir>
#include <QTest>

using namespace deved;
using namespace deved::testing;

// The windows speak the language --lang asks for, and the Spanish of their design without it,
// set up as the program sets itself up. CTest runs this test on an English desktop (LANG and
// LANGUAGE English), which must change nothing.
class TestWindowLanguage : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void texts_data();
    void texts();
};

void TestWindowLanguage::initTestCase() {
    QCOMPARE(QLocale::system().language(), QLocale::English);
}

void TestWindowLanguage::texts_data() {
    QTest::addColumn<QStringList>("arguments");
    // The texts of: "verificar todo", the options menu's first entry, a "Busc" button, the
    // first ticket field's accessible name, the summary button's tooltip, the save question,
    // and a button of Qt's own.
    QTest::addColumn<QStringList>("texts");

    QTest::newRow("English asked for")
        << QStringList{"deved6", "--lang", "en"}
        << QStringList{"check all",
                       "Open Web Page",
                       "Find",
                       "Line A, number 1",
                       "Prize summary of the five TEKI (Ctrl+R)",
                       "Do you want to Save As:  \r\n             ZE6 ?",
                       "Cancel"};
    const QStringList spanish{"verificar todo",
                              "Abrir Pagina Web",
                              "Busc",
                              "Línea A, número 1",
                              "Resumen de premios de los cinco TEKI (Ctrl+R)",
                              "¿Desea Guardar Como:  \r\n             ZE6 ?",
                              "Cancelar"};
    QTest::newRow("an English desktop, nothing asked") << QStringList{"deved6"} << spanish;
    QTest::newRow("a language without a catalogue")
        << QStringList{"deved6", "--lang", "xx"} << spanish;
}

void TestWindowLanguage::texts() {
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, texts);
    LanguageChoice language(arguments);
    setUpProgram(language);
    QTemporaryDir folder;
    MainWindow window{ProfileStore(folder.path())};

    const QStringList shown{checkAllButton(window)->text(),
                            window.optionsMenu()->entry(0)->text(),
                            checkButton(window, 1)->text(),
                            ticketField(window, 1)->accessibleName(),
                            summaryButton(window)->toolTip(),
                            SaveWindow::saveQuestion(QStringLiteral("ZE6")),
                            QCoreApplication::translate("QPlatformTheme", "Cancel")};
    QCOMPARE(shown, texts);
}

QTEST_MAIN(TestWindowLanguage)
#include "tst_window_language.moc"
