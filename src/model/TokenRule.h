#pragma once

#include <QString>

namespace deved {

// Returns token `segment` (1-based) of a line string ("01 05 12 23 34 41") or a draw string.
//
// Tokens are separated by exactly one space, so two spaces in a row give an empty token and a
// leading space gives an empty first token. The scanner closes a token at its space, or at 51
// characters when no space comes; a text without any space before its last character is
// returned whole and untrimmed as token 1 ('05 ' stays '05 '). Segments outside 1..10 give the
// empty text. The result for every input is fixed by this scanner, because the number fields
// show exactly what it returns.
QString tokenAt(const QString& text, int segment);

} // namespace deved
