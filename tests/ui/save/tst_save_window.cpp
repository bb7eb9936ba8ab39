#include "store/ProfileStore.h"
#include "ui/art/SaveWindowArt.h"
#include "ui/celebration/CelebrationWindow.h"
#include "ui/kit/FieldMarks.h"
#include "ui/kit/FlatButton.h"
#include "ui/kit/NumberKeyFilter.h"
#include "ui/kit/ProfileSelector.h"
#include "ui/kit/ShapeBox.h"
#include "ui/kit/VbStyle.h"
#include "ui/main/MainWindow.h"
#include "ui/main/MainWindowControls.h"
#include "ui/save/SaveWindow.h"
#include "ui/save/SaveWindowVerticalLabel.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>

#include <functional>
#include <memory>

#include <sys/fsuid.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace deved;
using namespace deved::testing;

namespace {

const QStringList kKeys = {"A", "B", "C", "D", "E"};
const QString kFullLine = "12 34 56 78 90 11"; // 17 characters: fills a line box

QString section(int k) {
    return QStringLiteral("teki%1").arg(k + 1);
}

// Runs `answer` on the message box that the next call opens, once it shows.
void whenMessageBoxOpens(QObject* context, std::function<void(QMessageBox*)> answer) {
    QTimer::singleShot(0, context, [answer = std::move(answer)] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
            answer(box);
    });
}

// Line j of slot k as stored in a profile whose numbers start with `lead`: 17 characters,
// different for every profile, slot and line.
QString storedLine(int lead, int k, int j) {
    return QStringLiteral("%1 %2 %3 11 12 13")
        .arg(lead, 2, 10, QChar('0'))
        .arg(k + 1, 2, 10, QChar('0'))
        .arg(j + 1, 2, 10, QChar('0'));
}

QString storedDraw(int lead) {
    return QStringLiteral("%1 02 03 04 05 06 07").arg(lead, 2, 10, QChar('0'));
}

QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Lines typed over a stored slot, an empty one among them.
QStringList newLines() {
    return {"01 02 03 04 05 06", "07 08 09 10 11 12", "", "13 14", "43 42 41 40 39 38"};
}

// A profile folder with "ZE6" (lead 1) and "Zavidar" (lead 2) fully saved, a main window
// reading it, and its save window with the question and the error message answered here.
struct SaveFixture {
    QTemporaryDir dir;
    std::unique_ptr<MainWindow> main;
    SaveWindow* save = nullptr;
    QMessageBox::StandardButton answer = QMessageBox::Yes;
    QStringList questions;
    QStringList errors;

    explicit SaveFixture(bool seeded = true) {
        if (seeded) {
            seed("ZE6", 1);
            seed("Zavidar", 2);
        }
        main = std::make_unique<MainWindow>(ProfileStore(dir.path()));
        save = main->saveWindow();
        save->askSave = [this](const QString& text) {
            questions << text;
            return answer;
        };
        save->showError = [this](const QString&, const QString& text) { errors << text; };
    }

    void seed(const QString& profile, int lead) {
        QList<ProfileEntry> entries{{"happio", " ", storedDraw(lead)}};
        for (int k = 0; k < 5; ++k)
            for (int j = 0; j < 5; ++j)
                entries.append({section(k), kKeys[j], storedLine(lead, k, j)});
        QVERIFY(ProfileStore(dir.path()).writeValues(profile, entries).ok);
    }

    QString path(const QString& profile) const { return ProfileStore(dir.path()).pathFor(profile); }

    QStringList storedSlot(const QString& profile, int k) const {
        QStringList lines;
        for (const QString& key : kKeys)
            lines << ProfileStore(dir.path()).readValue(profile, section(k), key);
        return lines;
    }

    QStringList expectedSlot(int lead, int k) const {
        QStringList lines;
        for (int j = 0; j < 5; ++j)
            lines << storedLine(lead, k, j);
        return lines;
    }

    QStringList mainLines() const {
        QStringList lines;
        for (int line = 1; line <= 5; ++line)
            lines << lineBox(*main, line)->text();
        return lines;
    }

    QStringList boxes(int k) const {
        QStringList lines;
        for (int j = 0; j < 5; ++j)
            lines << save->SAV(5 * k + j)->text();
        return lines;
    }

    void setBoxes(int k, const QStringList& lines) const {
        for (int j = 0; j < 5; ++j)
            setTextFromCode(save->SAV(5 * k + j), lines[j]);
    }

    // The indexes of the save bars that show "saved".
    QList<int> greenBars() const {
        QList<int> green;
        for (int i = 0; i < 25; ++i) {
            const QColor color = save->Shape1(i)->fillColor();
            if (color == palette::green)
                green << i;
            else if (color != palette::midGreen)
                green << -1000 - i; // neither state: shows up in any comparison
        }
        return green;
    }

    // Slot 2 and the draw edited here, and edits in the main window that reloading slot 2 or
    // the draw there would throw away.
    void editBothWindows() const {
        save->Option1(1)->click();
        setBoxes(1, newLines());
        setTextFromCode(save->happio(), "40 41 42 43 01 02 03");
        setTextFromCode(lineBox(*main, 2), "22 22");
        setTextFromCode(drawField(*main, 3), "33");
    }

    bool mainEditsKept() const {
        return lineBox(*main, 2)->text() == "22 22" && drawField(*main, 3)->text() == "33";
    }

    bool showActive() const {
        save->show();
        save->activateWindow();
        return QTest::qWaitForWindowActive(save);
    }
};

// Makes the profile folder read-only for the rest of the scope. Root ignores file
// permissions, so a root test process also drops its filesystem identity meanwhile.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(const QString& path) : path_(QFile::encodeName(path)) {
        ::chmod(path_.constData(), 0555);
        if (::geteuid() == 0)
            ::setfsuid(65534);
    }
    ~ReadOnlyFolder() {
        if (::geteuid() == 0)
            ::setfsuid(0);
        ::chmod(path_.constData(), 0755);
    }
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

private:
    QByteArray path_;
};

} // namespace

class TestSaveWindow : public QObject {
    Q_OBJECT
private slots:
    void focusAdvance_data();
    void focusAdvance();
    void textsFromCodeNeverAdvance();
    void clearButton();
    void saveSlotWithYes();
    void longStoredLineSavedWhole();
    void declinedSaveChangesNothing_data();
    void declinedSaveChangesNothing();
    void saveDraw();
    void mistypedEntriesAreMarkedAndStillSaved();
    void slotSelection_data();
    void slotSelection();
    void pickedProfileKeepsSlot();
    void onlyAPickFromTheListChangesProfile_data();
    void onlyAPickFromTheListChangesProfile();
    void typedProfileNameWritesItsOwnFile();
    void longProfileNameShowsItsStart();
    void refusedProfileName();
    void failedSave_data();
    void failedSave();
    void closeAndShowAgain();
    void questionBox();
    void celebrationOverAnOpenQuestion();
    void dragByBackgroundOnly_data();
    void dragByBackgroundOnly();
    void verticalTitlesShowWhole_data();
    void verticalTitlesShowWhole();
};

void TestSaveWindow::focusAdvance_data() {
    QTest::addColumn<int>("slot");      // the slot option selected first
    QTest::addColumn<int>("clicked");   // the box clicked into, -1 for none
    QTest::addColumn<int>("tabs");      // Tab presses after that
    QTest::addColumn<int>("typedInto"); // the box that has the focus when typing starts
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("focused"); // the box with the focus afterwards
    QTest::addColumn<QString>("index");

    QTest::newRow("to the next box") << 0 << 3 << 0 << 3 << kFullLine << 4 << "4";
    QTest::newRow("fifth box back to first") << 0 << 4 << 0 << 4 << kFullLine << 0 << "0";
    QTest::newRow("slot 5, fifth back to first") << 4 << 24 << 0 << 24 << kFullLine << 20 << "20";
    QTest::newRow("16 characters stay") << 0 << 3 << 0 << 3 << kFullLine.left(16) << 3 << "3";
    QTest::newRow("after Tab the index catches up") << 0 << 1 << 1 << 2 << kFullLine << 2 << "2";
    // The index still names a box of slot 1 while the user types in slot 2.
    QTest::newRow("index outside the panel") << 1 << -1 << 0 << 6 << kFullLine << 7 << "7";
}

void TestSaveWindow::focusAdvance() {
    QFETCH(int, slot);
    QFETCH(int, clicked);
    QFETCH(int, tabs);
    QFETCH(int, typedInto);
    QFETCH(QString, typed);
    QFETCH(int, focused);
    QFETCH(QString, index);

    SaveFixture f(false);
    QVERIFY(f.showActive());
    f.save->Option1(slot)->click();
    if (clicked >= 0)
        QTest::mouseClick(f.save->SAV(clicked), Qt::LeftButton);
    else
        f.save->SAV(typedInto)->setFocus(Qt::TabFocusReason);
    for (int t = 0; t < tabs; ++t)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), f.save->SAV(typedInto));

    QTest::keyClicks(f.save->SAV(typedInto), typed);
    QCOMPARE(f.save->SAV(typedInto)->text(), typed);
    QCOMPARE(QApplication::focusWidget(), f.save->SAV(focused));
    QCOMPARE(QString::number(f.save->currentBoxIndex()), index);
}

void TestSaveWindow::textsFromCodeNeverAdvance() {
    SaveFixture f; // every stored line fills its box
    QVERIFY(f.showActive());
    QTest::mouseClick(f.save->SAV(1), Qt::LeftButton);
    f.main->session().reloadCopies();
    setTextFromCode(f.save->SAV(1), kFullLine);
    QCOMPARE(f.save->SAV(1)->text(), kFullLine);
    QCOMPARE(QApplication::focusWidget(), f.save->SAV(1));
    QCOMPARE(QString::number(f.save->currentBoxIndex()), "1");
}

void TestSaveWindow::clearButton() {
    SaveFixture f;
    QVERIFY(f.showActive());
    f.save->Option1(2)->click();
    f.save->Command1(2)->click(); // saved: its bars are green
    const QByteArray before = fileBytes(f.path("ZE6"));
    QTest::mouseClick(f.save->SAV(12), Qt::LeftButton);

    f.save->Command4()->click();
    QCOMPARE(f.boxes(2), QStringList(5, QString()));
    QCOMPARE(f.boxes(1), f.expectedSlot(1, 1));
    QCOMPARE(f.boxes(3), f.expectedSlot(1, 3));
    QCOMPARE(QApplication::focusWidget(), f.save->SAV(10));
    QCOMPARE(QString::number(f.save->currentBoxIndex()), "10");
    QCOMPARE(f.greenBars(), QList<int>({10, 11, 12, 13, 14}));
    QCOMPARE(fileBytes(f.path("ZE6")), before);
}

void TestSaveWindow::saveSlotWithYes() {
    SaveFixture f;
    f.save->Option1(1)->click();
    f.setBoxes(1, newLines());

    f.save->Command1(1)->click();
    QCOMPARE(f.questions, QStringList{QString::fromUtf8("¿Desea Guardar Como:  \r\n"
                                                        "             ZE6 ?")});
    QCOMPARE(f.storedSlot("ZE6", 1), newLines());
    QCOMPARE(f.storedSlot("ZE6", 0), f.expectedSlot(1, 0));
    QCOMPARE(f.greenBars(), QList<int>({5, 6, 7, 8, 9}));
    QCOMPARE(f.mainLines(), newLines());
    QCOMPARE(ticketField(*f.main, 7)->text(), "07");
    QVERIFY(f.errors.isEmpty());
}

void TestSaveWindow::longStoredLineSavedWhole() {
    const QString longLine = "01 02 03 04 05 06 07 08 09 10"; // written by another program
    SaveFixture f;
    QVERIFY(ProfileStore(f.dir.path()).writeValue("ZE6", "teki2", "B", longLine).ok);
    f.main->session().reloadCopies();
    QCOMPARE(f.save->SAV(6)->text(), longLine);

    f.save->Command1(1)->click();
    QCOMPARE(ProfileStore(f.dir.path()).readValue("ZE6", "teki2", "B"), longLine);
}

void TestSaveWindow::declinedSaveChangesNothing_data() {
    QTest::addColumn<int>("button");
    QTest::addColumn<QMessageBox::StandardButton>("answer");
    QTest::newRow("slot, No") << 1 << QMessageBox::No;
    QTest::newRow("slot, Cancel") << 1 << QMessageBox::Cancel;
    QTest::newRow("draw, No") << 5 << QMessageBox::No;
    QTest::newRow("draw, Cancel") << 5 << QMessageBox::Cancel;
}

void TestSaveWindow::declinedSaveChangesNothing() {
    QFETCH(int, button);
    QFETCH(QMessageBox::StandardButton, answer);

    SaveFixture f;
    f.answer = answer;
    f.editBothWindows();
    const QByteArray before = fileBytes(f.path("ZE6"));

    f.save->Command1(button)->click();
    QCOMPARE(f.questions.size(), 1);
    QCOMPARE(fileBytes(f.path("ZE6")), before);
    QCOMPARE(f.greenBars(), QList<int>());
    QVERIFY(f.mainEditsKept());
    QCOMPARE(f.boxes(1), newLines());
}

void TestSaveWindow::saveDraw() {
    SaveFixture f;
    const QStringList ticket = f.mainLines();
    setTextFromCode(f.save->happio(), "05 10 15 20 25 30 35");

    f.save->Command1(5)->click();
    QCOMPARE(f.questions.size(), 1);
    QCOMPARE(ProfileStore(f.dir.path()).readValue("ZE6", "happio", " "), "05 10 15 20 25 30 35");
    const QStringList draw = {"05", "10", "15", "20", "25", "30", "35"};
    for (int k = 1; k <= 7; ++k)
        QCOMPARE(drawField(*f.main, k)->text(), draw[k - 1]);
    QCOMPARE(f.mainLines(), ticket);
    QCOMPARE(f.greenBars(), QList<int>());
}

void TestSaveWindow::mistypedEntriesAreMarkedAndStillSaved() {
    SaveFixture f;
    SaveWindow& w = *f.save;
    // Lines read from the profile are checked as typed ones are: the stored lines of this
    // profile repeat a number ("01 01 01 11 12 13", "01 02 02 11 12 13").
    QCOMPARE(w.SAV(0)->toolTip(), "el 01 está 3 veces en la línea A");
    QCOMPARE(w.SAV(6)->toolTip(), "el 02 está dos veces en la línea B");
    QCOMPARE(w.happio()->toolTip(), QString());

    setTextFromCode(w.SAV(0), QString());
    QTest::keyClicks(w.SAV(0), "44 05 05");
    const QString problems = "44 no es un número de 1 a 43\nel 05 está dos veces en la línea A";
    QCOMPARE(FieldMarks::of(w.SAV(0))->problem(), problems);
    QCOMPARE(w.SAV(0)->toolTip(), problems);
    QVERIFY(w.SAV(0)->accessibleDescription().endsWith(problems));
    const QImage box = w.SAV(0)->grab().toImage();
    QCOMPARE(box.pixelColor(box.width() - 2, 1), FieldMarks::kProblemColour); // the notch
    setTextFromCode(w.happio(), "01 05 12 23 34 41 41");
    QCOMPARE(w.happio()->toolTip(), "el complementario no puede ser uno de los seis números");

    // Saving is the player's choice: the lines go to the profile as they stand.
    w.save(0);
    w.save(SaveWindow::kDrawButton);
    QCOMPARE(f.storedSlot("ZE6", 0).first(), "44 05 05");
    QCOMPARE(ProfileStore(f.dir.path()).readValue("ZE6", "happio", " "), "01 05 12 23 34 41 41");
    QVERIFY(f.errors.isEmpty());

    setTextFromCode(w.SAV(0), "01 05 12 23 34 44");
    QCOMPARE(w.SAV(0)->toolTip(), "44 no es un número de 1 a 43");
    setTextFromCode(w.SAV(0), "01 05 12 23 34 43");
    QCOMPARE(w.SAV(0)->toolTip(), QString());
    QCOMPARE(FieldMarks::of(w.SAV(0))->problem(), QString());
}

void TestSaveWindow::slotSelection_data() {
    QTest::addColumn<int>("slot");
    QTest::addColumn<int>("mainSelected"); // the main window's slot button selected afterwards
    QTest::newRow("TEKI 3") << 2 << 2;
    QTest::newRow("TEKI 5: the main window has no such button") << 4 << 0;
}

void TestSaveWindow::slotSelection() {
    QFETCH(int, slot);
    QFETCH(int, mainSelected);

    SaveFixture f;
    f.save->Option1(slot)->click();
    for (int p = 0; p < 5; ++p)
        QCOMPARE(f.save->Picture1(p)->isHidden(), p != slot);
    QCOMPARE(f.save->Label3()->text(), QStringLiteral("TEKI %1").arg(slot + 1));
    QCOMPARE(f.mainLines(), f.expectedSlot(1, slot));
    for (int m = 0; m < 4; ++m)
        QCOMPARE(slotButton(*f.main, m + 1)->isChecked(), m == mainSelected);
}

void TestSaveWindow::pickedProfileKeepsSlot() {
    SaveFixture f;
    f.save->Option1(2)->click();
    f.save->Command1(2)->click();

    QTest::keyClick(f.save->Combo1(), Qt::Key_Down); // picks "Zavidar" from the list
    QCOMPARE(f.save->Combo1()->currentText(), "Zavidar");
    QCOMPARE(profileBox(*f.main)->currentText(), "Zavidar");
    for (int k = 0; k < 5; ++k)
        QCOMPARE(f.boxes(k), f.expectedSlot(2, k));
    QCOMPARE(f.save->happio()->text(), storedDraw(2));
    QVERIFY(f.save->Option1(2)->isChecked());
    QVERIFY(!f.save->Picture1(2)->isHidden());
    QCOMPARE(f.save->Label3()->text(), "TEKI 3");
    QCOMPARE(f.greenBars(), QList<int>({10, 11, 12, 13, 14}));
    QCOMPARE(f.mainLines(), f.expectedSlot(2, 0));
}

void TestSaveWindow::onlyAPickFromTheListChangesProfile_data() {
    QTest::addColumn<bool>("inSaveWindow");
    QTest::addColumn<bool>("typed"); // typed into the box, or set there by a pick in the other
    QTest::addColumn<QString>("ending");

    for (const bool inSaveWindow : {false, true}) {
        const char* window = inSaveWindow ? "save window" : "main window";
        for (const char* ending : {"Enter", "focus leaves", "wheel"}) {
            QTest::addRow("%s, typed, %s", window, ending) << inSaveWindow << true << ending;
            QTest::addRow("%s, picked in the other, %s", window, ending)
                << inSaveWindow << false << ending;
        }
    }
}

// A name of the list in either profile box, typed there or set by a pick in the other window,
// is no pick when its edit ends or a wheel turns over the box without the focus: nothing is
// reloaded over the user's edits and the other box keeps its name.
void TestSaveWindow::onlyAPickFromTheListChangesProfile() {
    QFETCH(bool, inSaveWindow);
    QFETCH(bool, typed);
    QFETCH(QString, ending);

    SaveFixture f;
    ProfileSelector* box = inSaveWindow ? f.save->Combo1() : profileBox(*f.main);
    ProfileSelector* other = inSaveWindow ? profileBox(*f.main) : f.save->Combo1();
    QWidget* window = box->window(); // the only window shown: it is the active one
    window->show();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    if (typed) {
        box->setFocus();
        box->lineEdit()->clear();
        QTest::keyClicks(box->lineEdit(), "Zavidar");
    } else {
        QTest::keyClick(other, Qt::Key_Down); // picks "Zavidar" there
    }
    const QString otherName = other->currentText();
    setTextFromCode(lineBox(*f.main, 1), "77"); // "TEKI 1" is selected: a pick would reload both
    setTextFromCode(f.save->SAV(0), "77");

    QWheelEvent wheelUp(QPointF(5, 5), box->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, 120),
                        Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    if (ending == "Enter") {
        QTest::keyClick(box->lineEdit(), Qt::Key_Return);
    } else if (ending == "focus leaves") {
        box->setFocus();
        QVERIFY(box->lineEdit()->hasFocus());
        (inSaveWindow ? f.save->SAV(11) : lineBox(*f.main, 2))->setFocus();
    } else {
        box->clearFocus();
        QCoreApplication::sendEvent(box, &wheelUp);
        // Turned over the box by the user, the wheel would give it the focus first.
        QCOMPARE(box->focusPolicy(), Qt::StrongFocus);
    }
    QCOMPARE(box->currentText(), "Zavidar");
    QCOMPARE(other->currentText(), otherName);
    QCOMPARE(lineBox(*f.main, 1)->text(), "77");
    QCOMPARE(f.save->SAV(0)->text(), "77");

    if (ending == "wheel") { // with the focus, the wheel picks like the arrow keys
        box->setFocus();
        QCoreApplication::sendEvent(box, &wheelUp);
        QCOMPARE(box->currentText(), "ZE6");
        QCOMPARE(other->currentText(), "ZE6");
    }
}

// The profile box is too narrow for "Zavidar" in its font: a picked name shows its start, not
// its end, and typing after a pick replaces it.
void TestSaveWindow::longProfileNameShowsItsStart() {
    SaveFixture f;
    QLineEdit* name = f.save->Combo1()->lineEdit();
    QTest::keyClick(profileBox(*f.main), Qt::Key_Down); // picked in the main window
    QCOMPARE(name->text(), "Zavidar");
    QCOMPARE(name->cursorPosition(), 0);

    f.save->show();
    QVERIFY(QTest::qWaitForWindowActive(f.save));
    f.save->Combo1()->setFocus();
    f.save->Combo1()->setEditText("ZE6");
    QTest::keyClick(f.save->Combo1(), Qt::Key_Down); // picked in the save window, focused
    QCOMPARE(name->text(), "Zavidar");
    QCOMPARE(name->cursorPosition(), 0);
    QCOMPARE(name->selectedText(), "Zavidar");

    QTest::keyClicks(name, "Pr");
    QCOMPARE(name->text(), "Pr");
    QCOMPARE(name->cursorPosition(), 2);
}

void TestSaveWindow::typedProfileNameWritesItsOwnFile() {
    SaveFixture f;
    QLineEdit* name = f.save->Combo1()->lineEdit();
    name->clear();
    QTest::keyClicks(name, "Prueba");
    QCOMPARE(profileBox(*f.main)->currentText(), "ZE6");
    f.setBoxes(0, newLines());

    f.save->Command1(0)->click();
    QVERIFY(f.questions.value(0).endsWith("             Prueba ?"));
    QCOMPARE(f.storedSlot("Prueba", 0), newLines());
    QCOMPARE(f.storedSlot("ZE6", 0), f.expectedSlot(1, 0));
    QCOMPARE(f.mainLines(), f.expectedSlot(1, 0)); // reloaded from the main window's profile
    QCOMPARE(f.greenBars(), QList<int>({0, 1, 2, 3, 4}));
}

void TestSaveWindow::refusedProfileName() {
    SaveFixture f;
    const QStringList files = QDir(f.dir.path()).entryList(QDir::Files);
    f.save->Combo1()->setEditText("../fuera");

    f.save->Command1(0)->click();
    f.save->Command1(5)->click();
    QVERIFY(f.questions.isEmpty());
    QCOMPARE(f.errors.size(), 2);
    QVERIFY(f.errors[0].contains("../fuera"));
    QVERIFY2(f.errors[0].contains(QString::fromUtf8("no puede contener el carácter «/»")),
             qPrintable(f.errors[0]));
    QCOMPARE(QDir(f.dir.path()).entryList(QDir::Files), files);
    QVERIFY(!QFile::exists(QDir(f.dir.path()).filePath("../fuera.ini")));
    QCOMPARE(f.greenBars(), QList<int>());
}

void TestSaveWindow::failedSave_data() {
    QTest::addColumn<int>("button");
    QTest::newRow("slot") << 1;
    QTest::newRow("draw") << 5;
}

void TestSaveWindow::failedSave() {
    QFETCH(int, button);

    SaveFixture f;
    f.editBothWindows();
    const QByteArray before = fileBytes(f.path("ZE6"));
    {
        ReadOnlyFolder readOnly(f.dir.path());
        f.save->Command1(button)->click();
    }
    QCOMPARE(f.questions.size(), 1);
    QCOMPARE(f.errors.size(), 1);
    QVERIFY2(f.errors[0].contains(f.path("ZE6")), qPrintable(f.errors[0]));
    // The message says once that the profile was not saved, then the system's reason.
    QCOMPARE(f.errors[0].count("No se pudo guardar"), 1);
    QVERIFY2(f.errors[0].contains("Motivo: No hay permiso"), qPrintable(f.errors[0]));
    QCOMPARE(fileBytes(f.path("ZE6")), before);
    QCOMPARE(f.greenBars(), QList<int>());
    QVERIFY(f.mainEditsKept());
}

void TestSaveWindow::closeAndShowAgain() {
    SaveFixture f;
    QVERIFY(f.showActive());
    f.save->Option1(3)->click();
    f.save->Command1(3)->click();
    QTest::mouseClick(f.save->SAV(17), Qt::LeftButton);
    setTextFromCode(f.save->SAV(16), "01 01");
    f.save->Combo1()->setEditText("Prueba");

    f.save->Command10()->click();
    QVERIFY(f.save->isHidden());
    QVERIFY(f.save->Option1(0)->isChecked());
    for (int p = 0; p < 5; ++p)
        QCOMPARE(f.save->Picture1(p)->isHidden(), p != 0);
    QCOMPARE(f.save->Label3()->text(), "TEKI 1");
    QCOMPARE(f.greenBars(), QList<int>());
    QVERIFY(slotButton(*f.main, 1)->isChecked());
    QCOMPARE(f.mainLines(), f.expectedSlot(1, 0));

    QVERIFY(f.showActive());
    QCOMPARE(f.save->SAV(16)->text(), "01 01");
    QCOMPARE(QString::number(f.save->currentBoxIndex()), "17");
    QCOMPARE(f.save->Combo1()->currentText(), "Prueba");
}

void TestSaveWindow::questionBox() {
    SaveFixture f;
    SaveWindow window(f.main->session(),
                      f.main.get()); // a save window that still asks with its own message box
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QString title;
    QStringList buttons;
    QString defaultButton;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    whenMessageBoxOpens(this, [&](QMessageBox* box) {
        title = box->windowTitle();
        icon = box->icon();
        for (const auto button : {QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel})
            buttons << box->button(button)->text();
        defaultButton = box->defaultButton()->text();
        box->button(QMessageBox::No)->click();
    });
    QCOMPARE(window.askSave("?"), QMessageBox::No);
    QCOMPARE(title, "Deved 6");
    QCOMPARE(icon, QMessageBox::Question);
    QCOMPARE(buttons, QStringList({QString::fromUtf8("Sí"), "No", "Cancelar"}));
    QCOMPARE(defaultButton, "Cancelar");
    // Answered, the question hands the keyboard back to the window that asked.
    QTRY_COMPARE(QApplication::activeWindow(), &window);

    Qt::TextFormat format = Qt::AutoText;
    whenMessageBoxOpens(this, [&](QMessageBox* box) {
        format = box->textFormat();
        box->button(QMessageBox::Ok)->click();
    });
    window.showError("Deved 6", "No se puede usar «<b>x</b>» como nombre de perfil.");
    QCOMPARE(format, Qt::PlainText);
}

// Six hits while the save question waits: the question stays in front; answered, it gives the
// keyboard to the celebration above the save window (not to the save window, where Esc would
// close the wrong window).
void TestSaveWindow::celebrationOverAnOpenQuestion() {
    SaveFixture f;
    SaveWindow window(f.main->session(),
                      f.main.get()); // a save window that asks with its own message box
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    CelebrationWindow celebration(f.main.get());
    bool questionInFront = false;
    whenMessageBoxOpens(this, [&](QMessageBox* box) {
        celebration.showFullScreenInFront();
        QCoreApplication::processEvents(); // the activations asked for
        questionInFront = QApplication::activeWindow() == box;
        box->button(QMessageBox::No)->click();
    });
    QCOMPARE(window.askSave("?"), QMessageBox::No);
    QVERIFY(questionInFront);
    QTRY_COMPARE(QApplication::activeWindow(), &celebration);
    QTest::keyClick(&celebration, Qt::Key_Escape);
    QVERIFY(!celebration.isVisible());
    QVERIFY(window.isVisible());
}

void TestSaveWindow::dragByBackgroundOnly_data() {
    QTest::addColumn<QPoint>("press"); // in the window, in pixels
    QTest::addColumn<bool>("moves");
    QTest::newRow("background under the panels") << QPoint(10, 380) << true;
    QTest::newRow("slot panel") << QPoint(40, 160) << false;
    QTest::newRow("save bar") << QPoint(197, 200) << false;
}

void TestSaveWindow::dragByBackgroundOnly() {
    QFETCH(QPoint, press);
    QFETCH(bool, moves);

    SaveFixture f;
    QVERIFY(f.showActive());
    const QPoint start = f.save->pos();
    QTest::mousePress(f.save, Qt::LeftButton, {}, press);
    QTest::mouseMove(f.save, press + QPoint(30, 20));
    QTest::mouseRelease(f.save, Qt::LeftButton, {}, press + QPoint(30, 20));
    QCOMPARE(f.save->pos(), moves ? start + QPoint(30, 20) : start);
}

void TestSaveWindow::verticalTitlesShowWhole_data() {
    QTest::addColumn<qreal>("scale");
    QTest::addColumn<int>("label"); // 4: the window's title, 3: the slot caption, 0: panel title
    for (const qreal scale : {1.0, 1.5, 2.0})
        for (const int label : {4, 3, 0})
            QTest::addRow("Label%d at %g", label, scale) << scale << label;
}

// The glyphs lying on their side are drawn whole at every scale: none touches its label's edges,
// and the window's title stays clear of the window's frame above it and the rule under it.
void TestSaveWindow::verticalTitlesShowWhole() {
    QFETCH(qreal, scale);
    QFETCH(int, label);

    SaveFixture f;
    SaveWindowVerticalLabel* title = label == 4   ? f.save->Label4()
                                     : label == 3 ? f.save->Label3()
                                                  : f.save->Label1(0);
    // Where its glyphs may lie, in the label's pixels.
    QRect room = title->rect();
    if (label == 4)
        room &= SaveWindowArt::titleRoom(f.save->width()).translated(-title->pos());

    QImage image(title->size() * scale, QImage::Format_RGB32);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::black);
    QPainter painter(&image);
    title->render(&painter, QPoint(), QRegion(), QWidget::RenderFlags());
    painter.end();

    int top = image.height();
    int bottom = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) > 24) {
                top = qMin(top, y);
                bottom = qMax(bottom, y);
            }
    QVERIFY2(bottom >= 0, "nothing drawn");
    // The ink's device rows, strictly inside the room's.
    QVERIFY2(top > room.top() * scale && bottom < (room.bottom() + 1) * scale - 1,
             qPrintable(QStringLiteral("ink rows %1..%2, room %3..%4")
                            .arg(top)
                            .arg(bottom)
                            .arg(room.top() * scale)
                            .arg((room.bottom() + 1) * scale - 1)));
}

QTEST_MAIN(TestSaveWindow)
#include "tst_save_window.moc"
