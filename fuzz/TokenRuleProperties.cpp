#include "Properties.h"

#include "model/TokenRule.h"

#include <QString>
#include <QStringList>

#include <climits>

namespace deved::fuzz {

namespace {

constexpr int kMaxTokens = 10;    // segments 1..10
constexpr int kLongestToken = 50; // a longer token is cut without a space

int segmentFrom(char byte) {
    if (byte == '\x7F')
        return INT_MAX;
    if (byte == '\x80')
        return INT_MIN;
    return static_cast<signed char>(byte);
}

// What holds for any text: the result is a piece of the text, without spaces, except for a first
// token that is the whole text (returned untrimmed, so with its one trailing space if any).
void checkAnyText(const QString& text, int segment) {
    const QString token = tokenAt(text, segment);
    if (segment < 1 || segment > kMaxTokens)
        require(token.isEmpty(), "a segment outside 1..10 gives an empty text");
    require(token.size() <= text.size(), "the token is no longer than the text");
    require(token.size() <= kLongestToken + 1, "the token is at most 51 characters long");
    require(text.contains(token), "the token is a piece of the text");
    if (token == text && segment == 1)
        require(!token.chopped(token.endsWith(u' ') ? 1 : 0).contains(u' '),
                "a whole text returned as token 1 has no space before its last character");
    else
        require(!token.contains(u' '), "a token holds no space");
}

// A well-formed string, tokens of 1..50 characters joined by single spaces, splits back into
// its tokens, and the segments after the last token are empty.
void checkJoinedTokens(const QString& text) {
    QStringList tokens = text.split(u' ', Qt::SkipEmptyParts).mid(0, kMaxTokens);
    for (QString& token : tokens)
        token.truncate(kLongestToken);
    const QString joined = tokens.join(u' ');
    for (int segment = 1; segment <= kMaxTokens; ++segment)
        require(tokenAt(joined, segment) == tokens.value(segment - 1),
                "a line string of single-spaced tokens splits back into its tokens");
}

} // namespace

void checkTokenRule(QByteArrayView input) {
    if (input.isEmpty())
        return;
    const QString text = QString::fromLatin1(input.sliced(1));
    checkAnyText(text, segmentFrom(input.front()));
    checkJoinedTokens(text);
}

} // namespace deved::fuzz
