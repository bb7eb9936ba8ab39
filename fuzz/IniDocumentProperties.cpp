#include "Properties.h"

#include "store/IniDocument.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringDecoder>

#include <algorithm>

namespace deved::fuzz {

namespace {

struct Write {
    QString section;
    QString key;
    QString value;
};

// Section and key names to look up before and after a write, taken from the write requests
// and loosely from the file's lines ("[name]" and "name=..."). They only choose what to compare,
// so the loose reading does no harm.
struct Probe {
    QString section;
    QString key;
};

constexpr int kMaxWrites = 3;
constexpr int kMaxNames = 12;

// The reader's blanks, the DOS end-of-file byte among them.
bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\v' || c == '\f' || c == '\x1A';
}

// The reader's name rule: blanks around a name do not count, ASCII letters match either case.
QByteArray nameKey(const QString& name) {
    QByteArray bytes = name.toUtf8();
    qsizetype from = 0;
    qsizetype to = bytes.size();
    while (from < to && isBlank(bytes[from]))
        ++from;
    while (to > from && isBlank(bytes[to - 1]))
        --to;
    QByteArray name8 = bytes.mid(from, to - from);
    for (char& c : name8)
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
    return name8;
}

bool sameKey(const Probe& probe, const Write& write) {
    return nameKey(probe.section) == nameKey(write.section) &&
           nameKey(probe.key) == nameKey(write.key);
}

QList<Probe> probesFor(const QByteArray& file, const QList<Write>& writes) {
    QStringList sections;
    QStringList keys;
    for (const Write& write : writes) {
        sections.append(write.section);
        keys.append(write.key);
    }
    for (QByteArray line : file.split('\n')) {
        line = line.trimmed();
        if (line.startsWith('[') && line.contains(']') && sections.size() < kMaxNames)
            sections.append(QString::fromUtf8(line.mid(1, line.lastIndexOf(']') - 1)));
        else if (line.contains('=') && keys.size() < kMaxNames)
            keys.append(QString::fromUtf8(line.left(line.indexOf('='))));
    }
    QList<Probe> probes;
    for (const QString& section : sections)
        for (const QString& key : keys)
            probes.append({section, key});
    return probes;
}

QList<QString> valuesOf(const IniDocument& document, const QList<Probe>& probes) {
    QList<QString> values;
    for (const Probe& probe : probes)
        values.append(document.value(probe.section, probe.key));
    return values;
}

// The file's lines, each with its line end: CRLF, LF and CR all end a line.
QList<QByteArray> linesOf(const QByteArray& file) {
    QList<QByteArray> lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < file.size(); ++i) {
        if (file[i] != '\r' && file[i] != '\n')
            continue;
        if (file[i] == '\r' && i + 1 < file.size() && file[i + 1] == '\n')
            ++i;
        lines.append(file.mid(start, i + 1 - start));
        start = i + 1;
    }
    if (start < file.size())
        lines.append(file.mid(start));
    return lines;
}

QByteArray lineEndOf(const QByteArray& line) {
    if (line.endsWith("\r\n"))
        return line.right(2);
    if (line.endsWith('\r') || line.endsWith('\n'))
        return line.right(1);
    return {};
}

// A write changes at most one line of the file and adds lines at one place. The changed line is
// either the key's own line, which keeps its indentation, its key and its line end, or the
// file's last line, which gains a line end. Every other line survives byte for byte: none is
// removed, split or joined with another.
void checkOtherLinesSurvive(const QByteArray& before, const QByteArray& after) {
    const QList<QByteArray> old = linesOf(before);
    const QList<QByteArray> now = linesOf(after);
    const qsizetype shorter = std::min(old.size(), now.size());
    qsizetype prefix = 0;
    while (prefix < shorter && old[prefix] == now[prefix])
        ++prefix;
    qsizetype suffix = 0;
    while (suffix < shorter - prefix &&
           old[old.size() - 1 - suffix] == now[now.size() - 1 - suffix])
        ++suffix;
    const qsizetype removed = old.size() - prefix - suffix;
    require(removed <= 1, "a write changes at most one line of the file");
    if (removed == 0)
        return;
    const QByteArray& was = old[prefix];
    const QByteArray& is = now[prefix];
    if (lineEndOf(was).isEmpty() && prefix + 1 == old.size() && is.startsWith(was))
        return; // the last line gained a line end, and lines came after it
    require(lineEndOf(is) == lineEndOf(was), "only a key line changes, and it keeps its line end");
    // The key keeps its indentation and its name (the whole line of a key without "="); blanks
    // between name and "=" may go.
    const qsizetype equals = was.indexOf('=');
    qsizetype nameStart = 0;
    while (isBlank(was[nameStart]))
        ++nameStart;
    qsizetype nameEnd = equals >= 0 ? equals : was.size() - lineEndOf(was).size();
    while (nameEnd > nameStart && isBlank(was[nameEnd - 1]))
        --nameEnd;
    require(is.startsWith(was.left(nameEnd) + '='),
            "a replaced key keeps its indentation and its name");
}

// The file's text as the document edits it: UTF-8 for a file marked as UTF-16, whose lines are
// compared as text; the bytes themselves for every other file.
QByteArray textOf(const QByteArray& file) {
    const bool littleEndian = file.startsWith("\xFF\xFE");
    if (!littleEndian && !file.startsWith("\xFE\xFF"))
        return file;
    QStringDecoder decode(littleEndian ? QStringConverter::Utf16LE : QStringConverter::Utf16BE,
                          QStringDecoder::Flag::Stateless);
    return QString(decode(file)).toUtf8();
}

// One write on its own: it reads back unchanged, other keys keep their values, and no byte
// outside the written line changes.
QByteArray checkOneWrite(const QByteArray& file, const Write& write, const QList<Probe>& probes) {
    IniDocument before(file);
    IniDocument document(file);
    document.setValue(write.section, write.key, write.value);
    const QByteArray written = document.toBytes();
    const IniDocument after(written);

    require(after.value(write.section, write.key) == write.value,
            "what is written reads back unchanged");
    checkOtherLinesSurvive(textOf(file), textOf(written));
    const QList<QString> old = valuesOf(before, probes);
    const QList<QString> now = valuesOf(after, probes);
    for (qsizetype i = 0; i < probes.size(); ++i)
        if (!sameKey(probes[i], write))
            require(old[i] == now[i], "a write leaves every other key's value as it was");
    return written;
}

} // namespace

void checkIniDocument(QByteArrayView input) {
    if (input.isEmpty())
        return;
    const int count = static_cast<unsigned char>(input.front()) % (kMaxWrites + 1);
    qsizetype pos = 1;
    auto field = [&]() {
        const qsizetype end = input.indexOf('\0', pos);
        const qsizetype stop = end < 0 ? input.size() : end;
        const QString text = QString::fromUtf8(input.sliced(pos, stop - pos));
        pos = std::min(stop + 1, input.size());
        return text;
    };
    QList<Write> writes;
    for (int i = 0; i < count; ++i) {
        Write write;
        write.section = field();
        write.key = field();
        write.value = field();
        writes.append(write);
    }
    const QByteArray file = input.sliced(pos).toByteArray();

    const IniDocument untouched(file);
    if (!untouched.rewriteRefusal().isEmpty())
        return; // such a file is never written
    require(untouched.toBytes() == file, "a document without writes gives back its bytes");

    // Each write on its own, one after the other, and then all of them in one document: the
    // same file either way.
    const QList<Probe> probes = probesFor(file, writes);
    IniDocument together(file);
    QByteArray oneByOne = file;
    for (const Write& write : writes) {
        if (!IniDocument::writeRefusal(write.section, write.key, write.value).isEmpty())
            continue;
        oneByOne = checkOneWrite(oneByOne, write, probes);
        together.setValue(write.section, write.key, write.value);
    }
    require(together.toBytes() == oneByOne,
            "several writes in one document equal the same writes one by one");
}

} // namespace deved::fuzz
