/*
 * One mark-sheet column: a cell panel, an outline frame over it, and a caption strip. The caption
 * shows the six texts as typed, while the panel marks only the texts that read as lottery numbers.
 */
#include "ui/marksheet/MarkSheetColumn.h"

#include "model/NumberText.h"
#include "ui/kit/DesignControls.h"
#include "ui/kit/ShapeBox.h"
#include "ui/kit/VbStyle.h"
#include "ui/marksheet/MarkSheetGeometry.h"
#include "ui/marksheet/MarkSheetPanel.h"

#include <QLabel>
#include <QStringList>

namespace deved {

using namespace marksheet;

MarkSheetColumn::MarkSheetColumn(QWidget* window, QPoint gridOrigin, int index) {
    // Created back to front: the panel lies behind the frame, which only draws its outline.
    panel_ = new MarkSheetPanel(window, gridOrigin);
    // The index gives each column's controls distinct design names, so several columns can share
    // one window.
    panel_->setObjectName(designName("Label7", index));

    frame_ = new ShapeBox(window, palette::systemDark, false);
    frame_->setObjectName(designName("Shape6", index));
    frame_->setGeometry(twipsRect(frameRect(gridOrigin)));
    // Only an outline is drawn, so the panel's cells show through the frame.
    frame_->setBorder(palette::systemDark, 2);

    caption_ = new QLabel(window);
    // Index 0 gives "Label1", index 1 gives "Label2".
    caption_->setObjectName(QStringLiteral("Label%1").arg(index + 1));
    caption_->setTextFormat(Qt::PlainText); // the user's texts, never read as markup
    caption_->setGeometry(twipsRect(captionRect(gridOrigin)));
    caption_->setAlignment(Qt::AlignCenter);
    caption_->setFont(designFont(Face::SansSerif, 8.25));
    caption_->setAutoFillBackground(true);
    QPalette colours = caption_->palette();
    colours.setColor(QPalette::Window, palette::systemDark);
    colours.setColor(QPalette::WindowText, palette::green);
    caption_->setPalette(colours);
}

void MarkSheetColumn::showNumbers(std::span<const QString, 6> texts) {
    // For example, "3 17 x 22 40 41" keeps the unreadable "x" in the caption.
    caption_->setText(QStringList(texts.begin(), texts.end()).join(u' '));
    // Cleared first so that marks from a previous call do not linger.
    panel_->clearMarks();
    for (const QString& text : texts) {
        // Unreadable texts leave no mark; two equal numbers mark the same cell once.
        if (const std::optional<int> number = readLotteryNumber(text))
            panel_->setMarked(*number, true);
    }
}

} // namespace deved
