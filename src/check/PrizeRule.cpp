/*
 * Reads texts into bitsets indexed by number, so a number repeated on a line collapses to one bit
 * and the main hits are the size of an intersection.
 */
#include "check/PrizeRule.h"

#include "model/NumberText.h"

#include <bitset>

namespace deved {

namespace {

using NumberSet = std::bitset<kHighestNumber + 1>;

// count lets the draw be read up to its six main fields, leaving out the bonus.
template <std::size_t N>
NumberSet numbersOf(const std::array<QString, N>& texts, std::size_t count) {
    NumberSet numbers;
    for (std::size_t k = 0; k < count; ++k)
        if (const std::optional<int> number = readLotteryNumber(texts[k]))
            numbers.set(std::size_t(*number));
    return numbers;
}

NumberSet mainNumbers(const std::array<QString, kDrawFields>& draw) {
    return numbersOf(draw, kMainDrawFields);
}

} // namespace

std::optional<int> usableBonus(const std::array<QString, kDrawFields>& draw) {
    const std::optional<int> bonus = readLotteryNumber(draw[kDrawFields - 1]);
    // A bonus that equals a main number is dropped, so no line can win through it.
    if (bonus && mainNumbers(draw).test(std::size_t(*bonus)))
        return std::nullopt;
    return bonus;
}

LinePrize prizeOfLine(const std::array<QString, kFieldsPerLine>& line,
                      const std::array<QString, kDrawFields>& draw, const PrizeTable& table) {
    const NumberSet held = numbersOf(line, kFieldsPerLine);
    LinePrize prize;
    // A line holding "5" and "05" sets bit 5 once: against a draw with 5 among its main numbers,
    // that is 1 hit, not 2.
    prize.mainHits = int((held & mainNumbers(draw)).count());
    const std::optional<int> bonus = usableBonus(draw);
    prize.holdsBonus = bonus && held.test(std::size_t(*bonus));
    prize.tier = table.tierFor(prize.mainHits, prize.holdsBonus);
    return prize;
}

} // namespace deved
