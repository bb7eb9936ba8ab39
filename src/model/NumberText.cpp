/*
 * Reads a field text as a lottery number. Blanks around it are skipped, then every remaining
 * character must be a digit and the value must lie between kLowestNumber and kHighestNumber.
 */
#include "model/NumberText.h"

namespace deved {

namespace {

bool isBlank(QChar c) {
    return c == u' ' || c == u'\t';
}

} // namespace

std::optional<int> readLotteryNumber(QStringView text) {
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && isBlank(text[first]))
        ++first;
    while (last > first && isBlank(text[last - 1]))
        --last;
    if (first == last)
        return std::nullopt;

    int value = 0;
    for (qsizetype i = first; i < last; ++i) {
        const QChar c = text[i];
        // A blank inside the number is not a digit, so "4 3" reads as no number rather than 43.
        if (c < u'0' || c > u'9')
            return std::nullopt;
        value = value * 10 + (c.unicode() - u'0');
        if (value > kHighestNumber)
            return std::nullopt; // also keeps long digit runs from overflowing
    }
    if (value < kLowestNumber)
        return std::nullopt;
    return value;
}

} // namespace deved
