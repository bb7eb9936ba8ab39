#pragma once

namespace deved {

// A ticket has five lines, A to E, of six fields each; field indices run 1..30 and line L
// (1..5) holds fields 6(L-1)+1 .. 6L. The draw has six main fields and the bonus field 7.
inline constexpr int kLines = 5;
inline constexpr int kFieldsPerLine = 6;
inline constexpr int kTicketFields = kLines * kFieldsPerLine;
inline constexpr int kMainDrawFields = 6;
inline constexpr int kDrawFields = 7;

// Typing limits: a number field takes two characters, a line string ("01 05 12 23 34 41") 17
// and a draw string with its bonus 20.
inline constexpr int kNumberLength = 2;
inline constexpr int kLineStringLength = 17;
inline constexpr int kDrawStringLength = 20;

inline constexpr int firstFieldOfLine(int line) {
    return kFieldsPerLine * (line - 1) + 1;
}
inline constexpr int lineOfField(int field) {
    return (field - 1) / kFieldsPerLine + 1;
}
inline constexpr char lineLetter(int line) {
    return char('A' + line - 1);
}

} // namespace deved
