#pragma once

#include "model/TicketLayout.h"
#include "store/ProfileLayout.h"
#include "store/ProfileStore.h"

#include <QObject>
#include <QSet>
#include <QString>

#include <array>

namespace deved {

// The profiles the program works with, and the working copies of one of them.
//
// Two profile names: the read profile, which the ticket's slots and the copies are read from
// (the main window's selector), and the write profile, which saves go to (the save window's
// selector). Picking a profile from either selector's list makes it both, and reloads the
// copies; typing a name changes only that selector's profile.
//
// The copies are what the save window shows and edits: the draw string and the lines A..E of
// the five slots. The draw fields load from the draw copy. The copies exist before, and
// without, the save window. Slots and lines count from 1, as the player counts them.
class ProfileSession : public QObject {
    Q_OBJECT
public:
    static constexpr int kSlotLines = profile::kSlots * kLines;
    // The lines of all five slots, line `line` of slot `slot` at slotLineIndex(slot, line).
    using SlotLines = std::array<QString, kSlotLines>;
    static constexpr int slotLineIndex(int slot, int line) {
        return kLines * (slot - 1) + line - 1;
    }
    // The draw copy before anything is read: the draw string of a draw not typed yet.
    static inline const QString kEmptyDraw = QStringLiteral("00 00 00 00 00 00 00");

    explicit ProfileSession(ProfileStore store, QObject* parent = nullptr);

    ProfileStore& store() { return store_; }
    const ProfileStore& store() const { return store_; }

    QString readProfile() const { return readProfile_; }
    QString writeProfile() const { return writeProfile_; }
    // A name typed into the main window's selector, or into the save window's.
    void setReadProfile(const QString& name);
    void setWriteProfile(const QString& name);
    // A name picked from either selector's list: both profiles, and the copies reloaded.
    void pickProfile(const QString& name);

    // The lines A..E of slot `slot` (1..5) as the read profile's file holds them now.
    std::array<QString, kLines> readSlot(int slot);
    // The lines of all five slots as the file holds them now.
    SlotLines readSlots();

    // --- The working copies ----------------------------------------------------------------
    // The profile the copies were last read from: the save window's boxes hold its tickets,
    // whatever the selectors say since.
    QString copiesProfile() const { return copiesProfile_; }
    QString drawCopy() const { return drawCopy_; }
    QString slotLineCopy(int slot, int line) const {
        return slotLines_.at(slotLineIndex(slot, line));
    }
    const SlotLines& slotLineCopies() const { return slotLines_; }
    void setDrawCopy(const QString& text);
    void setSlotLineCopy(int slot, int line, const QString& text);
    // Reads the draw string and all 25 slot lines from the read profile, in one opening of its
    // file. Unsaved edits of the copies are lost.
    void reloadCopies();

    // --- Saves into the write profile ----------------------------------------------------------
    ProfileWriteResult saveSlot(int slot); // the five line copies of slot `slot` (1..5)
    ProfileWriteResult saveDraw();         // the draw copy

signals:
    void readProfileChanged(const QString& name);
    void writeProfileChanged(const QString& name);
    // Every copy may have changed: the draw and the 25 lines.
    void copiesReloaded();
    void slotSaved(int slot);
    void drawSaved();
    // A profile file was not read because it is too large to be a profile: `notice` says so,
    // naming the file. Said once for each file.
    void profileTooLarge(const QString& notice);

private:
    // The keys of the 25 slot lines, in the order of the copies.
    static QList<ProfileEntry> slotEntries();
    // Reads `entries` from the read profile, and tells of a file too large to read.
    void read(QList<ProfileEntry>& entries);

    ProfileStore store_;
    QString readProfile_ = profile::defaultProfile();
    QString writeProfile_ = profile::defaultProfile();
    QString copiesProfile_ = profile::defaultProfile();
    QString drawCopy_ = kEmptyDraw;
    SlotLines slotLines_;
    QSet<QString> toldTooLarge_;
};

} // namespace deved
