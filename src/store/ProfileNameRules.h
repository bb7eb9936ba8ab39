#pragma once

#include <QString>

// Which texts may name a profile file. A profile folder is meant to move between systems
// (Windows among them), so a name must make a valid file name everywhere, and two names that
// look the same must never name two files.
namespace deved {

// Why `name` cannot name a profile (a Spanish sentence), or an empty text when it can.
QString profileNameRefusal(const QString& name);

// The spelling of `name` used for its file: Unicode NFC, so that a character typed precomposed
// ("Ñ") or as a letter and a combining mark ("N" and U+0303) names one file.
QString canonicalProfileName(const QString& name);

} // namespace deved
