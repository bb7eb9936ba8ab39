#pragma once

#include <QStringView>

#include <optional>

namespace deved {

inline constexpr int kLowestNumber = 1;
inline constexpr int kHighestNumber = 43;

// Reads the text of a ticket or draw field as a lottery number. The text must be a decimal
// whole number from 1 to 43; blanks around the digits are ignored and leading zeros are
// allowed, so '05', '5' and '05 ' all read as 5. Anything else ('', '00', '44', '1.5', 'ab')
// reads as no number. The number search and the mark-sheet views both read fields this way.
std::optional<int> readLotteryNumber(QStringView text);

} // namespace deved
