/*
 * Lists the profiles a selector offers by scanning the store's folder for "*.ini" files, keeping
 * the base names that pass the name rules, are already in NFC form and are not known profiles,
 * then sorting them after the known ones.
 */
#include "store/ProfileList.h"

#include "store/ProfileLayout.h"
#include "store/ProfileNameRules.h"
#include "store/ProfileStore.h"

#include <QCollator>
#include <QDir>

#include <algorithm>

namespace deved {

QStringList availableProfiles(const ProfileStore& store) {
    QStringList found;
    const QDir folder(store.folder());
    const QFileInfoList files = folder.entryInfoList({QStringLiteral("*.ini")}, QDir::Files);
    for (const QFileInfo& file : files) {
        const QString name = file.completeBaseName();
        // Known profiles are skipped here because they are always prepended, so a file "ZE6.ini"
        // does not list "ZE6" twice.
        if (profileNameRefusal(name).isEmpty() && canonicalProfileName(name) == name &&
            !profile::knownProfiles().contains(name))
            found << name;
    }
    // As people sort names: case and accents aside first, numbers by their value.
    QCollator collator(QLocale(QLocale::Spanish, QLocale::Spain)); // the program's language
    collator.setNumericMode(true);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::sort(found.begin(), found.end(), collator);
    return profile::knownProfiles() + found;
}

} // namespace deved
