/*
 * Holds the read and write profile names and the working copies of the draw and slot lines, on top
 * of a ProfileStore. Every read goes through read(), which asks the store for the read profile's
 * values and reports each too-large file only once. Saves send the copies to the write profile and
 * emit a signal only on success. pickProfile sets both names before it reloads, so the copies come
 * from the picked profile.
 */
#include "store/ProfileSession.h"

#include <utility>

namespace deved {

ProfileSession::ProfileSession(ProfileStore store, QObject* parent)
    : QObject(parent), store_(std::move(store)) {}

void ProfileSession::setReadProfile(const QString& name) {
    // Setting the same name again emits nothing, so listeners hear only real changes.
    if (readProfile_ == name)
        return;
    readProfile_ = name;
    emit readProfileChanged(name);
}

void ProfileSession::setWriteProfile(const QString& name) {
    if (writeProfile_ == name)
        return;
    writeProfile_ = name;
    emit writeProfileChanged(name);
}

void ProfileSession::pickProfile(const QString& name) {
    setReadProfile(name);
    setWriteProfile(name);
    reloadCopies();
}

std::array<QString, kLines> ProfileSession::readSlot(int slot) {
    QList<ProfileEntry> entries;
    for (int line = 1; line <= kLines; ++line)
        entries.append({profile::slotSection(slot), profile::lineKey(line), {}});
    read(entries);
    std::array<QString, kLines> lines;
    for (int line = 1; line <= kLines; ++line)
        lines[line - 1] = entries[line - 1].value;
    return lines;
}

ProfileSession::SlotLines ProfileSession::readSlots() {
    QList<ProfileEntry> entries = slotEntries();
    read(entries);
    SlotLines lines;
    for (int i = 0; i < kSlotLines; ++i)
        lines[i] = entries[i].value;
    return lines;
}

void ProfileSession::read(QList<ProfileEntry>& entries) {
    const ProfileReadResult result = store_.readValues(readProfile_, entries);
    // toldTooLarge_ remembers each notice already emitted, so reading the same oversized file
    // again stays silent.
    if (!result.tooLarge || toldTooLarge_.contains(result.notice))
        return;
    toldTooLarge_.insert(result.notice);
    emit profileTooLarge(result.notice);
}

QList<ProfileEntry> ProfileSession::slotEntries() {
    QList<ProfileEntry> entries;
    for (int slot = 1; slot <= profile::kSlots; ++slot)
        for (int line = 1; line <= kLines; ++line)
            entries.append({profile::slotSection(slot), profile::lineKey(line), {}});
    return entries;
}

void ProfileSession::setDrawCopy(const QString& text) {
    drawCopy_ = text;
}

void ProfileSession::setSlotLineCopy(int slot, int line, const QString& text) {
    // A slot or line outside its range makes at() throw std::out_of_range instead of writing past
    // the array.
    slotLines_.at(slotLineIndex(slot, line)) = text;
}

void ProfileSession::reloadCopies() {
    // One opening of the file for the draw and the slots.
    QList<ProfileEntry> entries{{profile::drawSection(), profile::drawKey(), {}}};
    entries += slotEntries();
    read(entries);
    // copiesProfile_ records where these copies came from, even if the selectors change later.
    copiesProfile_ = readProfile_;
    // Entry 0 is the draw, so slot copy i is entry i + 1.
    drawCopy_ = entries[0].value;
    for (int i = 0; i < kSlotLines; ++i)
        slotLines_[i] = entries[i + 1].value;
    emit copiesReloaded();
}

ProfileWriteResult ProfileSession::saveSlot(int slot) {
    QList<ProfileEntry> lines;
    for (int line = 1; line <= kLines; ++line)
        lines.append({profile::slotSection(slot), profile::lineKey(line),
                      slotLines_.at(slotLineIndex(slot, line))});
    const ProfileWriteResult result = store_.writeValues(writeProfile_, lines);
    // A failed save emits nothing and passes the store's reason to the caller.
    if (result.ok)
        emit slotSaved(slot);
    return result;
}

ProfileWriteResult ProfileSession::saveDraw() {
    const ProfileWriteResult result =
        store_.writeValue(writeProfile_, profile::drawSection(), profile::drawKey(), drawCopy_);
    if (result.ok)
        emit drawSaved();
    return result;
}

} // namespace deved
