#include "model/TokenRule.h"

namespace deved {

namespace {

constexpr int kMaxTokens = 10;
constexpr int kMaxStep = 50; // a token longer than this is closed without a space

// Removes leading and trailing spaces only; other blanks are characters of the token.
QString trimSpaces(QStringView token) {
    qsizetype first = 0;
    qsizetype last = token.size();
    while (first < last && token[first] == u' ')
        ++first;
    while (last > first && token[last - 1] == u' ')
        --last;
    return token.mid(first, last - first).toString();
}

// The substring that begins at the 1-based `start` and is at most `length` characters long.
QStringView midFrom(QStringView text, qsizetype start, qsizetype length) {
    if (start > text.size())
        return {};
    return text.mid(start - 1, std::min(length, text.size() - start + 1));
}

} // namespace

QString tokenAt(const QString& text, int segment) {
    qsizetype start = 1;
    for (int i = 1; i <= kMaxTokens; ++i) {
        qsizetype step = 0;
        QStringView token;
        for (;;) {
            ++step;
            token = midFrom(text, start, step);
            if (step > kMaxStep)
                break;
            // A first token that spans the whole text is the answer as it stands.
            if (token.size() == text.size() && i == segment) {
                if (!token.isEmpty())
                    return token.toString();
                break;
            }
            if (!token.isEmpty() && token.back() == u' ')
                break;
        }
        start += step;
        if (i == segment)
            return trimSpaces(token);
    }
    return {};
}

} // namespace deved
