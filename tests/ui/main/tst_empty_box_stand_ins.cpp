// The check trail and the found list start as frames that stand in for their empty boxes: each
// must paint as its empty box does, tell a screen reader the same, and give way to the box in
// its place (drawing, screen-reader and Tab order) when the box is first needed.

#include "ui/kit/VbStyle.h"
#include "ui/main/CheckTrail.h"
#include "ui/main/FoundList.h"

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPlainTextEdit>
#include <QTest>

using namespace deved;

namespace {

// A window with a background that shows through any pixel a box leaves unpainted.
class Backdrop : public QWidget {
public:
    Backdrop() {
        resize(180, 130);
        QPalette colours = palette();
        colours.setColor(QPalette::Window, Qt::black);
        setPalette(colours);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        QLinearGradient gradient(0, 0, width(), height());
        gradient.setColorAt(0, Qt::darkBlue);
        gradient.setColorAt(1, Qt::darkYellow);
        painter.fillRect(rect(), gradient);
    }
};

const QRect kPlace(20, 10, 137, 105);

// The empty boxes as the window always built them.
QWidget* emptyTrailBox(QWidget* window) {
    auto* box = new QPlainTextEdit(window);
    box->setEnabled(false);
    QPalette colours = box->palette();
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        colours.setColor(group, QPalette::Base, palette::black);
        colours.setColor(group, QPalette::Text, palette::green);
    }
    box->setPalette(colours);
    return box;
}

QWidget* emptyFoundList(QWidget* window) {
    auto* list = new QListWidget(window);
    QPalette colours = list->palette();
    colours.setColor(QPalette::Base, palette::black);
    colours.setColor(QPalette::Text, palette::greyC0);
    list->setPalette(colours);
    return list;
}

} // namespace

class TestEmptyBoxStandIns : public QObject {
    Q_OBJECT
private slots:
    void standInPaintsAndReadsAsTheEmptyBox_data();
    void standInPaintsAndReadsAsTheEmptyBox();
    void firstNumberPutsTheTrailInItsPlace();
    void foundListTakesItsPlaceWithTheFocus_data();
    void foundListTakesItsPlaceWithTheFocus();
};

void TestEmptyBoxStandIns::standInPaintsAndReadsAsTheEmptyBox_data() {
    QTest::addColumn<bool>("trail"); // or the found list
    QTest::newRow("check trail") << true;
    QTest::newRow("found list") << false;
}

void TestEmptyBoxStandIns::standInPaintsAndReadsAsTheEmptyBox() {
    QFETCH(bool, trail);
    Backdrop window;
    if (trail)
        new CheckTrail(&window, kPlace, QStringLiteral("box"));
    else
        new FoundList(&window, kPlace, QStringLiteral("box"));
    QWidget* standIn = window.childAt(kPlace.center());
    QVERIFY(standIn);

    Backdrop reference;
    QWidget* box = trail ? emptyTrailBox(&reference) : emptyFoundList(&reference);
    box->setGeometry(kPlace);
    QCOMPARE(window.grab(kPlace).toImage(), reference.grab(kPlace).toImage());

    QCOMPARE(standIn->focusPolicy(), box->focusPolicy());
    QAccessibleInterface* standInTold = QAccessible::queryAccessibleInterface(standIn);
    QAccessibleInterface* boxTold = QAccessible::queryAccessibleInterface(box);
    QVERIFY(standInTold && boxTold);
    QCOMPARE(standInTold->role(), boxTold->role());
    QCOMPARE(standInTold->text(QAccessible::Name), QStringLiteral("box"));
    QCOMPARE(standInTold->childCount(), 0);
    const QAccessible::State told = standInTold->state();
    const QAccessible::State boxState = boxTold->state();
    QCOMPARE(told.disabled, boxState.disabled);
    QCOMPARE(told.focusable, boxState.focusable);
    QCOMPARE(told.editable, boxState.editable);
    QCOMPARE(told.multiLine, boxState.multiLine);
}

void TestEmptyBoxStandIns::firstNumberPutsTheTrailInItsPlace() {
    QWidget window;
    auto* before = new QWidget(&window);
    auto* trail = new CheckTrail(&window, kPlace, QStringLiteral("trail"));
    auto* after = new QWidget(&window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    trail->clear(); // nothing to empty: still the stand-in
    QVERIFY(window.findChildren<QPlainTextEdit*>().isEmpty());

    trail->append(QStringLiteral("05"));
    trail->append(QStringLiteral("41"));
    QPlainTextEdit* box = trail->box();
    QCOMPARE(box->toPlainText(), QStringLiteral("05 41 "));
    QCOMPARE(box->geometry(), kPlace);
    QVERIFY(box->isVisible());
    QVERIFY(!box->isEnabled());
    QCOMPARE(box->accessibleName(), QStringLiteral("trail"));
    // Between the same neighbours, the stand-in gone: the order of drawing and of screen readers.
    QTRY_COMPARE(window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly),
                 (QList<QWidget*>{before, box, after}));

    trail->clear();
    QCOMPARE(box->toPlainText(), QString());
}

void TestEmptyBoxStandIns::foundListTakesItsPlaceWithTheFocus_data() {
    QTest::addColumn<bool>("byTab"); // or a number found
    QTest::newRow("Tab") << true;
    QTest::newRow("a number found") << false;
}

void TestEmptyBoxStandIns::foundListTakesItsPlaceWithTheFocus() {
    QFETCH(bool, byTab);
    QWidget window;
    auto* before = new QLineEdit(&window);
    auto* found = new FoundList(&window, kPlace, QStringLiteral("found"));
    auto* after = new QLineEdit(&window);
    QWidget::setTabOrder(before, found->focusStop());
    QWidget::setTabOrder(found->focusStop(), after);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QApplication::setActiveWindow(&window);
    before->setFocus();
    found->clear(); // nothing to empty: still the stand-in
    QVERIFY(window.findChildren<QListWidget*>().isEmpty());

    if (byTab)
        QTest::keyClick(before, Qt::Key_Tab);
    else
        found->add(QStringLiteral("05"));
    // Built by the Tab or the number itself, before anything asks for it.
    auto* list = qobject_cast<QListWidget*>(found->focusStop());
    QVERIFY(list);
    QCOMPARE(QApplication::focusWidget(), byTab ? static_cast<QWidget*>(list) : before);
    QCOMPARE(found->list(), list);
    QCOMPARE(list->count(), byTab ? 0 : 1);
    QCOMPARE(list->geometry(), kPlace);
    QVERIFY(list->isVisible());
    QCOMPARE(list->accessibleName(), QStringLiteral("found"));
    QTRY_COMPARE(window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly),
                 (QList<QWidget*>{before, list, after}));
    // In the Tab chain where the stand-in was.
    before->setFocus();
    QTest::keyClick(before, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), list);
    QTest::keyClick(list, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), after);
    QTest::keyClick(after, Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), list);
}

QTEST_MAIN(TestEmptyBoxStandIns)
#include "tst_empty_box_stand_ins.moc"
