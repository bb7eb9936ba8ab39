#pragma once

#include <QColor>
#include <QWidget>

namespace deved {

// A one-line caption in the vertical variant of a serif face, the way such a font shows in an
// ordinary label: the glyphs still follow each other from left to right, but each one lies on
// its side, turned a quarter turn counter-clockwise. The background stays transparent.
class SaveWindowVerticalLabel : public QWidget {
    Q_OBJECT
public:
    SaveWindowVerticalLabel(const QString& text, const QColor& color, QWidget* parent);

    QString text() const { return text_; }
    void setText(const QString& text);

    QColor textColor() const { return color_; }

    // Only the horizontal part counts; the glyphs are always centred vertically. The glyphs keep
    // within the contents rectangle, drawn smaller where they would not fit.
    void setAlignment(Qt::Alignment alignment);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString text_;
    QColor color_;
    Qt::Alignment alignment_ = Qt::AlignLeft;
};

} // namespace deved
