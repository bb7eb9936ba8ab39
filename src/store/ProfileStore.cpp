#include "store/ProfileStore.h"

// Placeholder until the INI layer lands.
namespace deved {
ProfileStore::ProfileStore(QString folder) : folder_(std::move(folder)) {}
QString ProfileStore::defaultFolder() { return {}; }
QString ProfileStore::refusalReason(const QString&) { return {}; }
QString ProfileStore::pathFor(const QString& profile) const { return folder_ + "/" + profile + ".ini"; }
QString ProfileStore::LeeIni(const QString&, const QString&, const QString&) const { return {}; }
void ProfileStore::LeeVarios(const QString&, QList<ProfileEntry>&) const {}
ProfileWriteResult ProfileStore::EscribeIni(const QString&, const QString&, const QString&, const QString&) { return {}; }
ProfileWriteResult ProfileStore::EscribeVarios(const QString&, const QList<ProfileEntry>&) { return {}; }
} // namespace deved
