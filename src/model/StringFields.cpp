/*
 * Splits a line string or a draw string into its first six or seven tokens through tokenAt(), one
 * field text per slot.
 */
#include "model/StringFields.h"

#include "model/TokenRule.h"

namespace deved {

namespace {

template <std::size_t N> std::array<QString, N> tokens(const QString& text) {
    std::array<QString, N> fields;
    for (std::size_t k = 0; k < N; ++k)
        fields[k] = tokenAt(text, int(k) + 1);
    return fields;
}

} // namespace

std::array<QString, kFieldsPerLine> lineStringFields(const QString& lineString) {
    return tokens<kFieldsPerLine>(lineString);
}

std::array<QString, kDrawFields> drawStringFields(const QString& drawString) {
    return tokens<kDrawFields>(drawString);
}

} // namespace deved
