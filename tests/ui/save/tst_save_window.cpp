#include "SaveWindowControls.h"
#include "store/ProfileLayout.h"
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

using profile::lineKey;
using profile::slotSection;
using SlotLine = SaveWindow::SlotLine;

const QString kFullLine = "12 34 56 78 90 11"; // 17 characters: fills a line box

// Runs `answer` on the message box that the next call opens, once it shows.
void whenMessageBoxOpens(QObject* context, std::function<void(QMessageBox*)> answer) {
    QTimer::singleShot(0, context, [answer = std::move(answer)] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
            answer(box);
    });
}

// Line `line` of slot `slot` as stored in a profile whose numbers start with `lead`: 17
// characters, different for every profile, slot and line.
QString storedLine(int lead, int slot, int line) {
    return QStringLiteral("%1 %2 %3 11 12 13")
        .arg(lead, 2, 10, QChar('0'))
        .arg(slot, 2, 10, QChar('0'))
        .arg(line, 2, 10, QChar('0'));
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
        for (int slot = 1; slot <= 5; ++slot)
            for (int line = 1; line <= 5; ++line)
                entries.append({slotSection(slot), lineKey(line), storedLine(lead, slot, line)});
        QVERIFY(ProfileStore(dir.path()).writeValues(profile, entries).ok);
    }

    QString path(const QString& profile) const { return ProfileStore(dir.path()).pathFor(profile); }

    QStringList storedSlot(const QString& profile, int slot) const {
        QStringList lines;
        for (int line = 1; line <= 5; ++line)
            lines << ProfileStore(dir.path()).readValue(profile, slotSection(slot), lineKey(line));
        return lines;
    }

    QStringList expectedSlot(int lead, int slot) const {
        QStringList lines;
        for (int line = 1; line <= 5; ++line)
            lines << storedLine(lead, slot, line);
        return lines;
    }

    QStringList mainLines() const {
        QStringList lines;
        for (int line = 1; line <= 5; ++line)
            lines << lineBox(*main, line)->text();
        return lines;
    }

    QStringList boxes(int slot) const {
        QStringList lines;
        for (int line = 1; line <= 5; ++line)
            lines << lineBox(*save, slot, line)->text();
        return lines;
    }

    void setBoxes(int slot, const QStringList& lines) const {
        for (int line = 1; line <= 5; ++line)
            setTextFromCode(lineBox(*save, slot, line), lines[line - 1]);
    }

    // The save bars that show "saved", as "2A" for line A of slot 2; a bar in neither state
    // shows as "2A?", which no comparison expects.
    QStringList greenBars() const {
        QStringList green;
        for (int slot = 1; slot <= 5; ++slot)
            for (int line = 1; line <= 5; ++line) {
                const QColor color = saveBar(*save, slot, line)->fillColor();
                const QString bar = QString::number(slot) + lineKey(line);
                if (color == palette::green)
                    green << bar;
                else if (color != palette::midGreen)
                    green << bar + "?";
            }
        return green;
    }

    // The five save bars of slot `slot`, as greenBars() names them.
    static QStringList barsOf(int slot) {
        QStringList bars;
        for (int line = 1; line <= 5; ++line)
            bars << QString::number(slot) + lineKey(line);
        return bars;
    }

    // Slot 2 and the draw edited here, and edits in the main window that reloading slot 2 or
    // the draw there would throw away.
    void editBothWindows() const {
        slotOption(*save, 2)->click();
        setBoxes(2, newLines());
        setTextFromCode(drawBox(*save), "40 41 42 43 01 02 03");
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
    void clearButtonEmptiesItsSlot();
    void saveSlotWithYes();
    void longStoredLineSavedWhole();
    void declinedSaveChangesNothing_data();
    void declinedSaveChangesNothing();
    void saveDraw();
    void mistypedEntriesAreMarkedAndStillSaved();
    void slotSelection_data();
    void slotSelection();
    void pickedProfileKeepsSlot();
    void onlyAPickOrEnterChangesProfile_data();
    void onlyAPickOrEnterChangesProfile();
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
    QTest::addColumn<int>("slot");      // the slot chosen first: the lines are its lines
    QTest::addColumn<int>("clicked");   // the line box clicked into, 0 for none
    QTest::addColumn<int>("tabs");      // Tab presses after that
    QTest::addColumn<int>("typedInto"); // the line box that has the focus when typing starts
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("focused");     // the line box with the focus afterwards
    QTest::addColumn<int>("advanceFrom"); // the line box the next advance counts from

    QTest::newRow("to the next box") << 1 << 4 << 0 << 4 << kFullLine << 5 << 5;
    QTest::newRow("fifth box back to first") << 1 << 5 << 0 << 5 << kFullLine << 1 << 1;
    QTest::newRow("slot 5, fifth back to first") << 5 << 5 << 0 << 5 << kFullLine << 1 << 1;
    QTest::newRow("16 characters stay") << 1 << 4 << 0 << 4 << kFullLine.left(16) << 4 << 4;
    QTest::newRow("after Tab the advance catches up") << 1 << 2 << 1 << 3 << kFullLine << 3 << 3;
    // The advance still counts from a box of slot 1 while the user types in slot 2.
    QTest::newRow("counted from outside the panel") << 2 << 0 << 0 << 2 << kFullLine << 3 << 3;
}

void TestSaveWindow::focusAdvance() {
    QFETCH(int, slot);
    QFETCH(int, clicked);
    QFETCH(int, tabs);
    QFETCH(int, typedInto);
    QFETCH(QString, typed);
    QFETCH(int, focused);
    QFETCH(int, advanceFrom);

    SaveFixture f(false);
    QVERIFY(f.showActive());
    SaveWindow& w = *f.save;
    slotOption(w, slot)->click();
    if (clicked > 0)
        QTest::mouseClick(lineBox(w, slot, clicked), Qt::LeftButton);
    else
        lineBox(w, slot, typedInto)->setFocus(Qt::TabFocusReason);
    for (int t = 0; t < tabs; ++t)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), lineBox(w, slot, typedInto));

    QTest::keyClicks(lineBox(w, slot, typedInto), typed);
    QCOMPARE(lineBox(w, slot, typedInto)->text(), typed);
    QCOMPARE(QApplication::focusWidget(), lineBox(w, slot, focused));
    QCOMPARE(w.advanceFrom(), (SlotLine{slot, advanceFrom}));
}

void TestSaveWindow::textsFromCodeNeverAdvance() {
    SaveFixture f; // every stored line fills its box
    QVERIFY(f.showActive());
    QLineEdit* lineB = lineBox(*f.save, 1, 2);
    QTest::mouseClick(lineB, Qt::LeftButton);
    f.main->session().reloadCopies();
    setTextFromCode(lineB, kFullLine);
    QCOMPARE(lineB->text(), kFullLine);
    QCOMPARE(QApplication::focusWidget(), lineB);
    QCOMPARE(f.save->advanceFrom(), (SlotLine{1, 2}));
}

void TestSaveWindow::clearButtonEmptiesItsSlot() {
    SaveFixture f;
    QVERIFY(f.showActive());
    SaveWindow& w = *f.save;
    slotOption(w, 3)->click();
    saveSlotButton(w, 3)->click(); // saved: its bars are green
    const QByteArray before = fileBytes(f.path("ZE6"));
    QTest::mouseClick(lineBox(w, 3, 3), Qt::LeftButton);

    clearButton(w, 3)->click();
    QCOMPARE(f.boxes(3), QStringList(5, QString()));
    QCOMPARE(f.boxes(2), f.expectedSlot(1, 2));
    QCOMPARE(f.boxes(4), f.expectedSlot(1, 4));
    QCOMPARE(QApplication::focusWidget(), lineBox(w, 3, 1));
    QCOMPARE(w.advanceFrom(), (SlotLine{3, 1}));
    QCOMPARE(f.greenBars(), f.barsOf(3));
    QCOMPARE(fileBytes(f.path("ZE6")), before);
}

void TestSaveWindow::saveSlotWithYes() {
    SaveFixture f;
    slotOption(*f.save, 2)->click();
    f.setBoxes(2, newLines());

    saveSlotButton(*f.save, 2)->click();
    QCOMPARE(f.questions, QStringList{QString::fromUtf8("¿Desea Guardar Como:  \r\n"
                                                        "             ZE6 ?")});
    QCOMPARE(f.storedSlot("ZE6", 2), newLines());
    QCOMPARE(f.storedSlot("ZE6", 1), f.expectedSlot(1, 1));
    QCOMPARE(f.greenBars(), f.barsOf(2));
    QCOMPARE(f.mainLines(), newLines());
    QCOMPARE(ticketField(*f.main, 7)->text(), "07");
    QVERIFY(f.errors.isEmpty());
}

void TestSaveWindow::longStoredLineSavedWhole() {
    const QString longLine = "01 02 03 04 05 06 07 08 09 10"; // written by another program
    SaveFixture f;
    QVERIFY(ProfileStore(f.dir.path()).writeValue("ZE6", "teki2", "B", longLine).ok);
    f.main->session().reloadCopies();
    QCOMPARE(lineBox(*f.save, 2, 2)->text(), longLine);

    saveSlotButton(*f.save, 2)->click();
    QCOMPARE(ProfileStore(f.dir.path()).readValue("ZE6", "teki2", "B"), longLine);
}

void TestSaveWindow::declinedSaveChangesNothing_data() {
    QTest::addColumn<bool>("draw"); // the draw's save button, or slot 2's
    QTest::addColumn<QMessageBox::StandardButton>("answer");
    QTest::newRow("slot, No") << false << QMessageBox::No;
    QTest::newRow("slot, Cancel") << false << QMessageBox::Cancel;
    QTest::newRow("draw, No") << true << QMessageBox::No;
    QTest::newRow("draw, Cancel") << true << QMessageBox::Cancel;
}

void TestSaveWindow::declinedSaveChangesNothing() {
    QFETCH(bool, draw);
    QFETCH(QMessageBox::StandardButton, answer);

    SaveFixture f;
    f.answer = answer;
    f.editBothWindows();
    const QByteArray before = fileBytes(f.path("ZE6"));

    (draw ? saveDrawButton(*f.save) : saveSlotButton(*f.save, 2))->click();
    QCOMPARE(f.questions.size(), 1);
    QCOMPARE(fileBytes(f.path("ZE6")), before);
    QCOMPARE(f.greenBars(), QStringList());
    QVERIFY(f.mainEditsKept());
    QCOMPARE(f.boxes(2), newLines());
}

void TestSaveWindow::saveDraw() {
    SaveFixture f;
    const QStringList ticket = f.mainLines();
    setTextFromCode(drawBox(*f.save), "05 10 15 20 25 30 35");

    saveDrawButton(*f.save)->click();
    QCOMPARE(f.questions.size(), 1);
    QCOMPARE(ProfileStore(f.dir.path()).readValue("ZE6", "happio", " "), "05 10 15 20 25 30 35");
    const QStringList draw = {"05", "10", "15", "20", "25", "30", "35"};
    for (int k = 1; k <= 7; ++k)
        QCOMPARE(drawField(*f.main, k)->text(), draw[k - 1]);
    QCOMPARE(f.mainLines(), ticket);
    QCOMPARE(f.greenBars(), QStringList());
}

void TestSaveWindow::mistypedEntriesAreMarkedAndStillSaved() {
    SaveFixture f;
    SaveWindow& w = *f.save;
    QLineEdit* slot1LineA = lineBox(w, 1, 1);
    // Lines read from the profile are checked as typed ones are: the stored lines of this
    // profile repeat a number ("01 01 01 11 12 13", "01 02 02 11 12 13").
    QCOMPARE(slot1LineA->toolTip(), "el 01 está 3 veces en la línea A");
    QCOMPARE(lineBox(w, 2, 2)->toolTip(), "el 02 está dos veces en la línea B");
    QCOMPARE(drawBox(w)->toolTip(), QString());

    setTextFromCode(slot1LineA, QString());
    QTest::keyClicks(slot1LineA, "44 05 05");
    const QString problems = "44 no es un número de 1 a 43\nel 05 está dos veces en la línea A";
    QCOMPARE(FieldMarks::of(slot1LineA)->problem(), problems);
    QCOMPARE(slot1LineA->toolTip(), problems);
    QVERIFY(slot1LineA->accessibleDescription().endsWith(problems));
    const QImage box = slot1LineA->grab().toImage();
    QCOMPARE(box.pixelColor(box.width() - 2, 1), FieldMarks::kProblemColour); // the notch
    setTextFromCode(drawBox(w), "01 05 12 23 34 41 41");
    QCOMPARE(drawBox(w)->toolTip(), "el complementario no puede ser uno de los seis números");

    // Saving is the player's choice: the lines go to the profile as they stand.
    w.saveSlot(1);
    w.saveDraw();
    QCOMPARE(f.storedSlot("ZE6", 1).first(), "44 05 05");
    QCOMPARE(ProfileStore(f.dir.path()).readValue("ZE6", "happio", " "), "01 05 12 23 34 41 41");
    QVERIFY(f.errors.isEmpty());

    setTextFromCode(slot1LineA, "01 05 12 23 34 44");
    QCOMPARE(slot1LineA->toolTip(), "44 no es un número de 1 a 43");
    setTextFromCode(slot1LineA, "01 05 12 23 34 43");
    QCOMPARE(slot1LineA->toolTip(), QString());
    QCOMPARE(FieldMarks::of(slot1LineA)->problem(), QString());
}

void TestSaveWindow::slotSelection_data() {
    QTest::addColumn<int>("slot");
    QTest::addColumn<int>("mainSelected"); // the main window's slot button selected afterwards
    QTest::newRow("TEKI 3") << 3 << 2;
    QTest::newRow("TEKI 5: the main window has no such button") << 5 << 0;
}

void TestSaveWindow::slotSelection() {
    QFETCH(int, slot);
    QFETCH(int, mainSelected);

    SaveFixture f;
    slotOption(*f.save, slot)->click();
    for (int other = 1; other <= 5; ++other)
        QCOMPARE(slotPanel(*f.save, other)->isHidden(), other != slot);
    QCOMPARE(slotCaption(*f.save)->text(), QStringLiteral("TEKI %1").arg(slot));
    QCOMPARE(f.mainLines(), f.expectedSlot(1, slot));
    for (int m = 0; m < 4; ++m)
        QCOMPARE(slotButton(*f.main, m + 1)->isChecked(), m == mainSelected);
}

void TestSaveWindow::pickedProfileKeepsSlot() {
    SaveFixture f;
    SaveWindow& w = *f.save;
    slotOption(w, 3)->click();
    saveSlotButton(w, 3)->click();

    QTest::keyClick(profileSelector(w), Qt::Key_Down); // picks "Zavidar" from the list
    QCOMPARE(profileSelector(w)->currentText(), "Zavidar");
    QCOMPARE(profileBox(*f.main)->currentText(), "Zavidar");
    for (int slot = 1; slot <= 5; ++slot)
        QCOMPARE(f.boxes(slot), f.expectedSlot(2, slot));
    QCOMPARE(drawBox(w)->text(), storedDraw(2));
    QVERIFY(slotOption(w, 3)->isChecked());
    QVERIFY(!slotPanel(w, 3)->isHidden());
    QCOMPARE(slotCaption(w)->text(), "TEKI 3");
    QCOMPARE(f.greenBars(), f.barsOf(3));
    QCOMPARE(f.mainLines(), f.expectedSlot(2, 1));
}

void TestSaveWindow::onlyAPickOrEnterChangesProfile_data() {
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
// is no pick when the focus leaves the box or a wheel turns over it without the focus: nothing
// is reloaded over the user's edits and the other box keeps its name. Enter in the box picks
// the name, as choosing it from the list does.
void TestSaveWindow::onlyAPickOrEnterChangesProfile() {
    QFETCH(bool, inSaveWindow);
    QFETCH(bool, typed);
    QFETCH(QString, ending);

    SaveFixture f;
    ProfileSelector* box = inSaveWindow ? profileSelector(*f.save) : profileBox(*f.main);
    ProfileSelector* other = inSaveWindow ? profileBox(*f.main) : profileSelector(*f.save);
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
    setTextFromCode(lineBox(*f.save, 1, 1), "77");

    QWheelEvent wheelUp(QPointF(5, 5), box->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, 120),
                        Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    if (ending == "Enter") {
        QTest::keyClick(box->lineEdit(), Qt::Key_Return);
    } else if (ending == "focus leaves") {
        box->setFocus();
        QVERIFY(box->lineEdit()->hasFocus());
        (inSaveWindow ? lineBox(*f.save, 3, 2) : lineBox(*f.main, 2))->setFocus();
    } else {
        box->clearFocus();
        QCoreApplication::sendEvent(box, &wheelUp);
        // Turned over the box by the user, the wheel would give it the focus first.
        QCOMPARE(box->focusPolicy(), Qt::StrongFocus);
    }
    QCOMPARE(box->currentText(), "Zavidar");
    if (ending == "Enter") {
        QCOMPARE(other->currentText(), "Zavidar");
        QCOMPARE(lineBox(*f.main, 1)->text(), lineBox(*f.save, 1, 1)->text());
        QVERIFY(lineBox(*f.main, 1)->text() != "77"); // Zavidar's "TEKI 1", in both windows
        return;
    }
    QCOMPARE(other->currentText(), otherName);
    QCOMPARE(lineBox(*f.main, 1)->text(), "77");
    QCOMPARE(lineBox(*f.save, 1, 1)->text(), "77");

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
    QLineEdit* name = profileSelector(*f.save)->lineEdit();
    QTest::keyClick(profileBox(*f.main), Qt::Key_Down); // picked in the main window
    QCOMPARE(name->text(), "Zavidar");
    QCOMPARE(name->cursorPosition(), 0);

    f.save->show();
    QVERIFY(QTest::qWaitForWindowActive(f.save));
    profileSelector(*f.save)->setFocus();
    profileSelector(*f.save)->setEditText("ZE6");
    QTest::keyClick(profileSelector(*f.save), Qt::Key_Down); // picked in the save window, focused
    QCOMPARE(name->text(), "Zavidar");
    QCOMPARE(name->cursorPosition(), 0);
    QCOMPARE(name->selectedText(), "Zavidar");

    QTest::keyClicks(name, "Pr");
    QCOMPARE(name->text(), "Pr");
    QCOMPARE(name->cursorPosition(), 2);
}

void TestSaveWindow::typedProfileNameWritesItsOwnFile() {
    SaveFixture f;
    QLineEdit* name = profileSelector(*f.save)->lineEdit();
    name->clear();
    QTest::keyClicks(name, "Prueba");
    QCOMPARE(profileBox(*f.main)->currentText(), "ZE6");
    f.setBoxes(1, newLines());

    saveSlotButton(*f.save, 1)->click();
    QVERIFY(f.questions.value(0).endsWith("             Prueba ?"));
    QCOMPARE(f.storedSlot("Prueba", 1), newLines());
    QCOMPARE(f.storedSlot("ZE6", 1), f.expectedSlot(1, 1));
    QCOMPARE(f.mainLines(), f.expectedSlot(1, 1)); // reloaded from the main window's profile
    QCOMPARE(f.greenBars(), f.barsOf(1));
}

void TestSaveWindow::refusedProfileName() {
    SaveFixture f;
    const QStringList files = QDir(f.dir.path()).entryList(QDir::Files);
    profileSelector(*f.save)->setEditText("../fuera");

    saveSlotButton(*f.save, 1)->click();
    saveDrawButton(*f.save)->click();
    QVERIFY(f.questions.isEmpty());
    QCOMPARE(f.errors.size(), 2);
    QVERIFY(f.errors[0].contains("../fuera"));
    QVERIFY2(f.errors[0].contains(QString::fromUtf8("no puede contener el carácter «/»")),
             qPrintable(f.errors[0]));
    QCOMPARE(QDir(f.dir.path()).entryList(QDir::Files), files);
    QVERIFY(!QFile::exists(QDir(f.dir.path()).filePath("../fuera.ini")));
    QCOMPARE(f.greenBars(), QStringList());
}

void TestSaveWindow::failedSave_data() {
    QTest::addColumn<bool>("draw"); // the draw's save button, or slot 2's
    QTest::newRow("slot") << false;
    QTest::newRow("draw") << true;
}

void TestSaveWindow::failedSave() {
    QFETCH(bool, draw);

    SaveFixture f;
    f.editBothWindows();
    const QByteArray before = fileBytes(f.path("ZE6"));
    {
        ReadOnlyFolder readOnly(f.dir.path());
        (draw ? saveDrawButton(*f.save) : saveSlotButton(*f.save, 2))->click();
    }
    QCOMPARE(f.questions.size(), 1);
    QCOMPARE(f.errors.size(), 1);
    QVERIFY2(f.errors[0].contains(f.path("ZE6")), qPrintable(f.errors[0]));
    // The message says once that the profile was not saved, then the system's reason.
    QCOMPARE(f.errors[0].count("No se pudo guardar"), 1);
    QVERIFY2(f.errors[0].contains("Motivo: No hay permiso"), qPrintable(f.errors[0]));
    QCOMPARE(fileBytes(f.path("ZE6")), before);
    QCOMPARE(f.greenBars(), QStringList());
    QVERIFY(f.mainEditsKept());
}

void TestSaveWindow::closeAndShowAgain() {
    SaveFixture f;
    QVERIFY(f.showActive());
    SaveWindow& w = *f.save;
    slotOption(w, 4)->click();
    saveSlotButton(w, 4)->click();
    QTest::mouseClick(lineBox(w, 4, 3), Qt::LeftButton);
    setTextFromCode(lineBox(w, 4, 2), "01 01");
    profileSelector(w)->setEditText("Prueba");

    closeButton(w)->click();
    QVERIFY(w.isHidden());
    QVERIFY(slotOption(w, 1)->isChecked());
    for (int slot = 1; slot <= 5; ++slot)
        QCOMPARE(slotPanel(w, slot)->isHidden(), slot != 1);
    QCOMPARE(slotCaption(w)->text(), "TEKI 1");
    QCOMPARE(f.greenBars(), QStringList());
    QVERIFY(slotButton(*f.main, 1)->isChecked());
    QCOMPARE(f.mainLines(), f.expectedSlot(1, 1));

    QVERIFY(f.showActive());
    QCOMPARE(lineBox(w, 4, 2)->text(), "01 01");
    QCOMPARE(w.advanceFrom(), (SlotLine{4, 3}));
    QCOMPARE(profileSelector(w)->currentText(), "Prueba");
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
    QTest::addColumn<QString>("label");
    for (const qreal scale : {1.0, 1.5, 2.0})
        for (const char* label : {"window title", "slot caption", "panel title"})
            QTest::addRow("%s at %g", label, scale) << scale << QString::fromLatin1(label);
}

// The glyphs lying on their side are drawn whole at every scale: none touches its label's edges,
// and the window's title stays clear of the window's frame above it and the rule under it.
void TestSaveWindow::verticalTitlesShowWhole() {
    QFETCH(qreal, scale);
    QFETCH(QString, label);

    SaveFixture f;
    SaveWindowVerticalLabel* title = label == "window title"   ? titleLabel(*f.save)
                                     : label == "slot caption" ? slotCaption(*f.save)
                                                               : panelTitle(*f.save, 1);
    // Where its glyphs may lie, in the label's pixels.
    QRect room = title->rect();
    if (label == "window title")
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
