#pragma once

#include <QLabel>

#include <optional>

namespace deved {

// A line's prize tier as a small tag, black on white ("2º"), so that it reads as a prize and
// not as one more figure beside the design's numbers. Hidden while it shows no tier.
class PrizeTag : public QLabel {
    Q_OBJECT
public:
    PrizeTag(QWidget* parent, const QRect& geometry, const QFont& font);

    void setTier(std::optional<int> tier);
    std::optional<int> tier() const { return tier_; }

private:
    std::optional<int> tier_;
};

} // namespace deved
