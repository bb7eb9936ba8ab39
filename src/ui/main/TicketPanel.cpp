#include "ui/main/TicketPanel.h"

#include "check/VerificationRun.h"
#include "model/FieldText.h"
#include "ui/kit/AccessibleControl.h"
#include "ui/kit/BlinkingLabel.h"
#include "ui/kit/DesignControls.h"
#include "ui/kit/FieldMarks.h"
#include "ui/kit/FlatButton.h"
#include "ui/kit/LineShape.h"
#include "ui/kit/NumberKeyFilter.h"
#include "ui/kit/ShapeBox.h"
#include "ui/kit/Twips.h"
#include "ui/kit/VbStyle.h"

#include <QLineEdit>
#include <QMouseEvent>
#include <QShortcut>

namespace deved {

namespace {

constexpr int kLineWidth = 3; // frame, tick, connector and decorative lines

// The colour of a highlight step on a target whose design colour is `design`.
QColor blinkColor(BlinkColor color, const QColor& design) {
    switch (color) {
    case BlinkColor::Design:
        return design;
    case BlinkColor::Yellow:
        return palette::yellow;
    case BlinkColor::Orange:
        return palette::orange;
    case BlinkColor::Green:
        return palette::green;
    case BlinkColor::Black:
        return palette::black;
    }
    return design;
}

} // namespace

TicketPanel::TicketPanel(QWidget& window, VerificationRun& run)
    : QObject(&window), window_(window), run_(run) {
    build();
    nameForScreenReaders();
    for (int field = 1; field <= kTicketFields; ++field) {
        connect(checkButtons_[field], &QPushButton::clicked, this,
                [this, field] { run_.checkField(field); });
        // F3 in a field checks it, as its "Busc" button does: the buttons take no focus.
        auto* check = new QShortcut(QKeySequence(Qt::Key_F3), fields_[field]);
        check->setContext(Qt::WidgetShortcut);
        connect(check, &QShortcut::activated, this, [this, field] { run_.checkField(field); });
        FieldMarks::of(fields_[field])->setOwnToolTip(tr("F3: comprobar este número"));
    }
    // A click on a blinking count stops the blinking, as Esc does in the window.
    for (int line = 1; line <= kLines; ++line)
        hitCounts_[line]->installEventFilter(this);

    // A field holds the run's ticket text and gives it what the player types.
    for (int field = 1; field <= kTicketFields; ++field)
        connect(fields_[field], &QLineEdit::textChanged, &run,
                [&run, field](const QString& text) { run.setTicketText(field, text); });
    connect(&run, &VerificationRun::ticketTextChanged, this,
            [this](int field, const QString& text) {
                if (fields_[field]->text() != text)
                    setTextFromCode(fields_[field], text);
            });
    connect(&run, &VerificationRun::fieldMatchedChanged, this, &TicketPanel::showMatch);
    connect(&run, &VerificationRun::lineCountChanged, this,
            [this](int line, int count) { hitCounts_[line]->setText(QString::number(count)); });
    connect(&run, &VerificationRun::highlightChanged, this, &TicketPanel::showHighlight);
}

void TicketPanel::build() {
    // The panel holds the fields, match bars and "Busc" buttons: when it blinks, Qt repaints
    // only the gaps between them (children that cover their pixels are left out, and Qt keeps
    // which those are) instead of weighing each against all of the window's widgets.
    panel_ = named(new ShapeBox(&window_, palette::black), "Shape3");
    panel_->setGeometry(twipsRect(1080, 2520, 3855, 4455));
    // Unlike other shapes it takes the mouse, or its children would get none; what it does not
    // use (presses and moves over the gaps) goes on to the window, which drags and puts the
    // menu button back to normal.
    panel_->setAttribute(Qt::WA_TransparentForMouseEvents, false);
    panel_->setMouseTracking(true);
    const auto inPanel = [this](const QRect& inWindow) {
        return inWindow.translated(-panel_->pos());
    };

    const std::array<std::pair<QPoint, QPoint>, 5> frame{{
        {{1080, 2520}, {4920, 2520}},
        {{1080, 6960}, {4920, 6960}},
        {{1080, 2520}, {1080, 6960}},
        {{4920, 6960}, {4920, 6720}},
        {{4920, 2760}, {4920, 2520}},
    }};
    for (int i = 1; i <= 5; ++i)
        frameLines_[i] = named(new LineShape(&window_, frame[i - 1].first, frame[i - 1].second,
                                             kLineWidth, palette::red),
                               "Line1", i);

    const QFont fieldFont = boldFont(Face::SansSerif, 12);
    const std::array<int, kLines> connectorY{3120, 3960, 4800, 5640, 6360};
    const std::array<int, kLines> countTop{2880, 3720, 4560, 5400, 6120};
    for (int line = 1; line <= kLines; ++line) {
        const int top = 2880 + 840 * (line - 1);
        lineLetters_[line] =
            named(makeLabel<BlinkingLabel>(&window_, lineName(line), twipsRect(480, top, 375, 375),
                                           palette::red, boldFont(Face::SansSerif, 18)),
                  "Label8", line);
        const int tickY = 3120 + 840 * (line - 1);
        tickLines_[line] =
            named(new LineShape(&window_, {840, tickY}, {1080, tickY}, kLineWidth, palette::red),
                  "Line2", line);
        for (int c = 1; c <= kFieldsPerLine; ++c) {
            const int field = firstFieldOfLine(line) + c - 1;
            const int left = 1320 + 600 * (c - 1);
            QLineEdit* number =
                named(makeField(panel_, inPanel(twipsRect(left, top, 495, 345)), palette::white,
                                palette::black, fieldFont, kNumberLength),
                      "numeros", field);
            number->setAlignment(Qt::AlignCenter);
            // The field's rounded corners take the ticket's design black instead of showing
            // the panel beneath: the field covers all its pixels and needs no repaint when the
            // panel blinks.
            number->setBackgroundRole(QPalette::Window);
            number->setAutoFillBackground(true);
            fields_[field] = number;
            matchBars_[field] = named(new ShapeBox(panel_, palette::red), "Shape1", field);
            matchBars_[field]->setGeometry(inPanel(twipsRect(left, top - 120, 495, 75)));
            checkButtons_[field] =
                named(makeButton(panel_, tr("Busc"), inPanel(twipsRect(left, top + 360, 495, 195)),
                                 palette::grey80, designFont(Face::SansSerif, 8.25)),
                      "Command1", field);
            checkButtons_[field]->setFocusPolicy(Qt::ClickFocus);
        }
        connectors_[line] =
            named(new LineShape(&window_, {4800, connectorY[line - 1]},
                                {5160, connectorY[line - 1]}, kLineWidth, palette::yellow),
                  "Line4", line);
        hitCounts_[line] =
            named(makeLabel<BlinkingLabel>(&window_, QStringLiteral("0"),
                                           twipsRect(5280, countTop[line - 1], 375, 495),
                                           palette::yellow, boldFont(Face::SansSerif, 24)),
                  "Label3", line);
    }
    // Lines that tie the counts to the line boxes; they never change.
    const std::array<std::pair<QPoint, QPoint>, 3> ties{{
        {{5160, 3120}, {5160, 6360}},
        {{7440, 3600}, {7440, 6240}},
        {{5160, 3480}, {5880, 3480}},
    }};
    for (int i = 0; i < 3; ++i)
        named(new LineShape(&window_, ties[i].first, ties[i].second, kLineWidth, palette::yellow),
              "Line5", i);
}

void TicketPanel::nameForScreenReaders() {
    panel_->setAccessibleName(tr("Boleto"));
    for (int field = 1; field <= kTicketFields; ++field) {
        AccessibleControl::describe(matchBars_[field], {QAccessible::StaticText, {}, {}, {}});
        showMatch(field, false);
        const int line = lineOfField(field);
        const int place = field - firstFieldOfLine(line) + 1;
        fields_[field]->setAccessibleName(tr("Línea %1, número %2").arg(lineName(line)).arg(place));
        checkButtons_[field]->setAccessibleName(
            tr("Comprobar línea %1, número %2").arg(lineName(line)).arg(place));
    }
}

bool TicketPanel::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease) {
        const auto* release = static_cast<QMouseEvent*>(event);
        for (int line = 1; line <= kLines; ++line) {
            if (watched == hitCounts_[line] && release->button() == Qt::LeftButton &&
                hitCounts_[line]->rect().contains(release->position().toPoint()) &&
                run_.isBlinking(line))
                run_.stopBlinking();
        }
    }
    return QObject::eventFilter(watched, event);
}

void TicketPanel::showMatch(int field, bool matched) {
    ShapeBox* bar = matchBars_[field];
    bar->setFillColor(matched ? palette::green : palette::red);
    bar->setCheckMark(matched);
    const int line = lineOfField(field);
    const int place = field - firstFieldOfLine(line) + 1;
    bar->setAccessibleName(
        (matched ? tr("Línea %1, número %2: acertado") : tr("Línea %1, número %2: no acertado"))
            .arg(lineName(line))
            .arg(place));
}

void TicketPanel::showHighlight(const HighlightStep& step) {
    for (int line = 1; line <= kLines; ++line) {
        if (step.line[line - 1])
            setLineColour(line, *step.line[line - 1]);
    }
    if (step.frame) {
        for (int i = 1; i <= 5; ++i)
            frameLines_[i]->setColor(blinkColor(*step.frame, palette::red));
    }
    if (step.background)
        panel_->setFillColor(blinkColor(*step.background, palette::black));
}

void TicketPanel::setLineColour(int line, BlinkColor colour) {
    if (colour == BlinkColor::Design) {
        // See-through again until they next blink, when they get a picture made for the
        // screen the window is on then.
        hitCounts_[line]->setBackgroundPicture(QPixmap());
        lineLetters_[line]->setBackgroundPicture(QPixmap());
    } else {
        backWithPicture(hitCounts_[line]);
        backWithPicture(lineLetters_[line]);
    }
    hitCounts_[line]->setTextColor(blinkColor(colour, palette::yellow));
    lineLetters_[line]->setTextColor(blinkColor(colour, palette::red));
    connectors_[line]->setColor(blinkColor(colour, palette::yellow));
    tickLines_[line]->setColor(blinkColor(colour, palette::red));
}

void TicketPanel::backWithPicture(BlinkingLabel* label) {
    // A blinking label keeps the piece of the window's picture beneath it, so that a blink step
    // copies its few looks instead of painting what lies beneath it again.
    const qreal ratio = window_.devicePixelRatioF();
    const QPixmap& current = label->backgroundPicture();
    if (!current.isNull() && current.devicePixelRatio() == ratio &&
        current.size() == label->size() * ratio)
        return;
    QImage under(label->size() * ratio, QImage::Format_RGB32);
    under.setDevicePixelRatio(ratio);
    window_.render(&under, QPoint(), QRegion(label->geometry()), QWidget::DrawWindowBackground);
    label->setBackgroundPicture(QPixmap::fromImage(under));
}

} // namespace deved
