/*
 * Passes digits, turns "." and space into a space, and returns 0 for every other character.
 */
#include "model/EntryFilter.h"

namespace deved {

char32_t filterTypedCharacter(char32_t typed) {
    if (typed >= U'0' && typed <= U'9')
        return typed;
    if (typed == U'.' || typed == U' ')
        return U' ';
    return 0;
}

} // namespace deved
