/*
 * Sends every broken property from require() to one replaceable handler; by default it prints the
 * text to stderr and aborts, and a null handler restores that default.
 */
#include "Properties.h"

#include <cstdio>
#include <cstdlib>

namespace deved::fuzz {

namespace {

void printAndAbort(const char* what) {
    std::fprintf(stderr, "property broken: %s\n", what);
    std::abort();
}

BrokenPropertyHandler brokenPropertyHandler = printAndAbort;

} // namespace

void require(bool holds, const char* what) {
    if (!holds)
        brokenPropertyHandler(what);
}

void setBrokenPropertyHandler(BrokenPropertyHandler handler) {
    brokenPropertyHandler = handler ? handler : printAndAbort;
}

} // namespace deved::fuzz
