#pragma once

namespace deved {

// The typing rule of every number field and line box: digits pass unchanged, "." and space
// both arrive as a space, and every other character (Backspace, Enter and control characters
// included) is discarded. Returns the character to insert, or 0 to discard the key.
// Keys that produce no character (Delete, arrows) never reach this rule.
char32_t filterTypedCharacter(char32_t typed);

} // namespace deved
