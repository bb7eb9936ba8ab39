// The check trail stands in as a plain frame until the first number comes: it must paint as the
// empty text box does, tell a screen reader the same, and give way to the text box in its place.

#include "ui/kit/VbStyle.h"
#include "ui/main/CheckTrail.h"

#include <QAccessible>
#include <QPainter>
#include <QPlainTextEdit>
#include <QTest>

using namespace deved;

namespace {

// A window with a background that shows through any pixel the trail leaves unpainted.
class Backdrop : public QWidget {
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

} // namespace

class TestCheckTrail : public QObject {
    Q_OBJECT
private slots:
    void emptyTrailPaintsAsTheEmptyTextBox();
    void firstNumberPutsTheTextBoxInItsPlace();
};

void TestCheckTrail::emptyTrailPaintsAsTheEmptyTextBox() {
    Backdrop window;
    window.resize(180, 130);
    QPalette colours = window.palette();
    colours.setColor(QPalette::Window, Qt::black);
    window.setPalette(colours);
    new CheckTrail(&window, kPlace, QStringLiteral("trail"));
    const QImage standIn = window.grab(kPlace).toImage();

    // The box as it was always built: disabled, green on black in every state.
    Backdrop reference;
    reference.resize(window.size());
    reference.setPalette(colours);
    auto* box = new QPlainTextEdit(&reference);
    box->setGeometry(kPlace);
    box->setEnabled(false);
    QPalette boxColours = box->palette();
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        boxColours.setColor(group, QPalette::Base, Qt::black);
        boxColours.setColor(group, QPalette::Text, Qt::green);
    }
    box->setPalette(boxColours);
    QCOMPARE(standIn, reference.grab(kPlace).toImage());

    // To a screen reader, the same text box.
    QAccessibleInterface* standInTold =
        QAccessible::queryAccessibleInterface(window.childAt(50, 50));
    QAccessibleInterface* boxTold = QAccessible::queryAccessibleInterface(box);
    QVERIFY(standInTold && boxTold);
    QCOMPARE(standInTold->role(), boxTold->role());
    QCOMPARE(standInTold->state().disabled, boxTold->state().disabled);
    QCOMPARE(standInTold->state().editable, boxTold->state().editable);
    QCOMPARE(standInTold->state().multiLine, boxTold->state().multiLine);
    QCOMPARE(standInTold->text(QAccessible::Name), QStringLiteral("trail"));
}

void TestCheckTrail::firstNumberPutsTheTextBoxInItsPlace() {
    QWidget window;
    window.resize(180, 130);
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
    const QList<QWidget*> children = window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    QCOMPARE(children, (QList<QWidget*>{before, box, after}));

    trail->clear();
    QCOMPARE(box->toPlainText(), QString());
}

QTEST_MAIN(TestCheckTrail)
#include "tst_check_trail.moc"
