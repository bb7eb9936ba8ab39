#pragma once

#include "ui/kit/CommandButton.h"

#include <QColor>

class QPainter;

namespace deved {

// A push button drawn flat in its own background colour, with a light and a dark edge, and
// sunken while pressed or, as an option button, while selected; a selected option also shows a
// deep inset and a check mark.
class FlatButton : public CommandButton {
    Q_OBJECT
public:
    FlatButton(const QString& caption, const QColor& background, QWidget* parent);

    QColor backgroundColor() const { return background_; }
    void setBackgroundColor(const QColor& color);

    void setTextColor(const QColor& color);
    QColor textColor() const { return text_; }

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void updateOpaque();
    // The face: background, edges and caption; everything but the focus frame.
    void paintFace(QPainter& painter, bool sunken) const;
    void paintSelected(QPainter& painter) const;

    QColor background_;
    QColor text_ = Qt::black;
};

} // namespace deved
