#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringConverter>
#include <QStringList>

#include <optional>
#include <utility>

namespace deved {

// The bytes of one private-profile (INI) file, read and edited the way the Windows
// private-profile functions treat them, so that files go both ways between the two.
//
// Reading: section and key names match ASCII case-insensitively; blanks (space, tab, vertical
// tab, form feed and the DOS end-of-file byte 0x1A) around names and values and at line starts
// are ignored; one matching outer pair of double or single quotes around a
// value is removed; the first of duplicate keys and the first of repeated sections win; a line
// whose first non-blank character is ";" is a comment, and any other line of a section without
// "=" names a key with an empty value; CRLF, LF and CR all end lines; a UTF-8 byte-order mark is
// skipped. Names are compared as bytes; values are decoded as UTF-8. A file that starts with a
// UTF-16 byte-order mark (what Windows editors save as "Unicode") is read as UTF-16 text, and
// written back as UTF-16.
//
// Editing: setValue() records new values and toBytes() returns the file with them in place. A
// key is written as "key=value" (so the key made of one space becomes "=value"); a replaced key
// keeps its line end; a new key goes right after the last key line of its section, a new section
// at the end of the file. Every other byte stays as it was. Added lines use the file's own line
// end, CRLF for a file that has none.
//
// Nothing is parsed ahead: a look-up walks the lines once for all the keys it is asked about,
// and stops as soon as it has found them all. No list of the file's sections or keys is kept,
// so a huge file costs no memory beyond its bytes, and reading a few keys of it one walk.
class IniDocument {
    Q_DECLARE_TR_FUNCTIONS(deved::IniDocument)

public:
    explicit IniDocument(QByteArray bytes = {});

    // A key asked for: `key` in the first section named `section`.
    struct KeyPath {
        QString section;
        QString key;
    };

    // The value of `key` in the first section named `section`; empty when either is missing.
    // Always the value of the bytes given to the constructor, whatever setValue() recorded.
    QString value(const QString& section, const QString& key) const;

    // What value() gives for each key of `keys`, in their order, from one walk over the file.
    // With a `maxLength` of 0 or more, a longer value is cut to at most that many UTF-16 units,
    // never inside a character, and only its start is decoded.
    QStringList values(const QList<KeyPath>& keys, qsizetype maxLength = -1) const;

    // Why the key cannot be written (a Spanish sentence), or an empty text when it can. A value
    // with a line break or a NUL would split its line and could make up keys of its own.
    static QString writeRefusal(const QString& section, const QString& key, const QString& value);

    // Records `value` for `key` in `section`; a later call for the same key replaces it.
    // The arguments must pass writeRefusal().
    void setValue(const QString& section, const QString& key, const QString& value);

    // Why the file cannot be written back without changing bytes it holds (a Spanish sentence),
    // or an empty text when it can: a file marked as UTF-16 that holds bytes UTF-16 cannot.
    QString rewriteRefusal() const;

    // The file's bytes with every recorded value in place.
    QByteArray toBytes() const;

private:
    // One line of the file, as offsets into bytes_.
    struct Line {
        qsizetype start = 0;     // its first byte
        qsizetype textStart = 0; // its first non-blank byte
        qsizetype end = 0;       // the first byte of its line end, or the end of the file
        qsizetype next = 0;      // the first byte of the next line
    };

    // A line "name=value" (or just "name") inside a section.
    struct KeyLine {
        Line line;
        qsizetype equals = 0; // offset of its first "=", or its end when it has none
    };

    // The first section of a name, as far as a walk has seen it.
    struct SectionSpan {
        Line header;
        std::optional<KeyLine> lastKey; // its last key line so far
    };

    // One walk over the file for some sections and keys (names trimmed), and what it found: the
    // first section of each name, and each key's line in that section. It stops once every key
    // is found, so a section whose keys are not all found is walked to its end.
    struct Search {
        QList<QByteArray> sections;                   // no two of the same name
        QList<std::pair<qsizetype, QByteArray>> keys; // an index into `sections`, a key name
        QList<std::optional<SectionSpan>> found;      // by section
        QList<std::optional<KeyLine>> foundKeys;      // by key
        qsizetype sectionIndex(QByteArrayView name);  // adds the name when it is new
    };
    // A value recorded by setValue(), not yet merged into the bytes.
    struct PendingValue {
        QByteArray section; // trimmed, as the caller spelled it
        QByteArray key;     // trimmed, as the caller spelled it
        QByteArray value;   // encoded for the file: quoted where it needs to be
    };

    class LineWalker;

    qsizetype textStart() const; // past a UTF-8 byte-order mark
    QByteArrayView view(qsizetype from, qsizetype to) const;
    QByteArrayView nameOf(const KeyLine& keyLine) const;
    std::optional<QByteArrayView> headerName(const Line& line) const;
    QByteArray lineEnd() const; // the file's own line end, for the lines it gains
    void run(Search& search) const;

    QByteArray bytes_; // as UTF-8 for a UTF-16 file, which toBytes() turns back
    std::optional<QStringConverter::Encoding> utf16_;
    bool undecodable_ = false; // marked as UTF-16, but not all of it is
    QList<PendingValue> pending_;
};

} // namespace deved
