#pragma once

#include <QList>
#include <QString>

#include "model/TicketLayout.h"

#include <array>

namespace deved {

// The main draw fields (1..6) that hold the ticket field's number, in ascending order. The
// texts are compared as numbers from 1 to 43 (see readLotteryNumber), so '5' finds '05' but
// not '15', and texts that are no such number, such as '00', find nothing. The bonus number is
// not among the fields: it never counts as a hit.
QList<int> findInMainDraw(QStringView ticketText,
                          const std::array<QString, kMainDrawFields>& mainDraw);

} // namespace deved
