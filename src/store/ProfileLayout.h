#pragma once

#include <QString>
#include <QStringList>

// Where a profile file keeps what: the draw string under the key made of one space in section
// "happio", and the five saved tickets ("slots") in sections "teki1".."teki5", their lines A..E
// under the keys "A".."E".
namespace deved::profile {

inline constexpr int kSlots = 5;

// The profile the program starts with, and the profiles the selectors offer in their lists.
inline QString defaultProfile() {
    return QStringLiteral("ZE6");
}
inline QStringList knownProfiles() {
    return {defaultProfile(), QStringLiteral("Zavidar")};
}

inline QString drawSection() {
    return QStringLiteral("happio");
}
inline QString drawKey() {
    return QStringLiteral(" ");
}

// The section of slot `slot`, 1..5 as the player counts them ("TEKI 1".."TEKI 5").
inline QString slotSection(int slot) {
    return QStringLiteral("teki%1").arg(slot);
}

// The key of ticket line `line`, 1..5 for A..E.
inline QString lineKey(int line) {
    return QString(QChar(u'A' + line - 1));
}

} // namespace deved::profile
