#pragma once

#include <QList>
#include <QString>

#include <array>

namespace deved {

// Whether a ticket field and a draw field hold the same lottery number. Both texts are read
// as numbers from 1 to 43 (see readLotteryNumber); texts that are no such number never match,
// so '5' matches '05' but not '15', and '00' matches nothing.
bool sameLotteryNumber(QStringView ticketText, QStringView drawText);

// The main draw fields (1..6) that hold the ticket field's number, in ascending order. The
// bonus number is not among them: it never counts as a hit.
QList<int> findInMainDraw(QStringView ticketText, const std::array<QString, 6>& mainDraw);

} // namespace deved
