#include "store/IniDocument.h"

#include <algorithm>
#include <cstring>
#include <utility>
#include <vector>

namespace deved {

namespace {

const QByteArrayView kByteOrderMark = "\xEF\xBB\xBF";

// UTF-8 bytes as text, a leading U+FEFF included: QString::fromUtf8() takes it for a
// byte-order mark and drops it.
QString utf8Text(QByteArrayView bytes) {
    QStringDecoder decode(QStringConverter::Utf8, QStringDecoder::Flag::ConvertInitialBom);
    return decode(bytes);
}

// `bytes` as text, at most `maxLength` UTF-16 units of it when that is 0 or more. A UTF-16
// unit takes at least one byte and at most three, a pair four: the first 3 * maxLength + 3
// bytes hold the first maxLength units and a whole character more, so a cut sequence at their
// end never decodes into the units kept.
QString decoded(QByteArrayView bytes, qsizetype maxLength) {
    if (maxLength < 0)
        return utf8Text(bytes);
    QString text = utf8Text(bytes.first(std::min(bytes.size(), 3 * maxLength + 3)));
    if (text.size() > maxLength) {
        // Never half of a character that needs two units.
        const bool halfAPair = maxLength > 0 && text.at(maxLength - 1).isHighSurrogate();
        text.truncate(halfAPair ? maxLength - 1 : maxLength);
    }
    return text;
}

// The UTF-16 encoding a file's byte-order mark names, if it names one.
std::optional<QStringConverter::Encoding> utf16Marked(const QByteArray& bytes) {
    if (bytes.startsWith("\xFF\xFE"))
        return QStringConverter::Utf16LE;
    if (bytes.startsWith("\xFE\xFF"))
        return QStringConverter::Utf16BE;
    return std::nullopt;
}

// The DOS end-of-file byte (0x1A) that old editors left at the end of a file is a blank too,
// as for the Windows functions, so that the last value of such a file keeps its last number.
bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\v' || c == '\f' || c == '\x1A';
}
bool isQuote(char c) {
    return c == '"' || c == '\'';
}

QByteArrayView trimmed(QByteArrayView text) {
    qsizetype from = 0;
    qsizetype to = text.size();
    while (from < to && isBlank(text[from]))
        ++from;
    while (to > from && isBlank(text[to - 1]))
        --to;
    return text.sliced(from, to - from);
}

// Names are bytes; only ASCII letters fold, as in the Windows functions' "A" variants.
bool sameName(QByteArrayView a, QByteArrayView b) {
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        char x = a[i];
        char y = b[i];
        if (x >= 'A' && x <= 'Z')
            x = char(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z')
            y = char(y - 'A' + 'a');
        if (x != y)
            return false;
    }
    return true;
}

QByteArrayView unquoted(QByteArrayView value) {
    if (value.size() >= 2 && isQuote(value.front()) && value.back() == value.front())
        return value.sliced(1, value.size() - 2);
    return value;
}

// The reverse of trimming and unquoting: a value that would lose its edge blanks or its own
// outer quotes on the way back gets a pair of double quotes that reading removes again.
QByteArray encodedValue(const QString& value) {
    const QByteArray bytes = value.toUtf8();
    const bool blankAtEdge = !bytes.isEmpty() && (isBlank(bytes.front()) || isBlank(bytes.back()));
    if (blankAtEdge || unquoted(bytes).size() != bytes.size())
        return '"' + bytes + '"';
    return bytes;
}

bool breaksLine(const QString& text) {
    return text.contains(QLatin1Char('\r')) || text.contains(QLatin1Char('\n')) ||
           text.contains(QChar(u'\0'));
}

} // namespace

// Walks the lines of the file forwards. Line ends are found with memchr, many times faster
// than a loop over the bytes; the next LF and the next CR are each remembered until the walk
// passes them, so that the walk stays linear and a file with one kind of line end looks for the
// other only once.
class IniDocument::LineWalker {
public:
    LineWalker(const QByteArray& bytes, qsizetype from, qsizetype to)
        : data_(bytes.constData()), size_(bytes.size()), pos_(from), to_(to) {}

    bool next(Line& line) {
        if (pos_ >= to_)
            return false;
        line.start = pos_;
        qsizetype pos = pos_;
        while (pos < size_ && isBlank(data_[pos]))
            ++pos;
        line.textStart = pos;
        if (nextLineFeed_ < pos)
            nextLineFeed_ = find('\n', pos, size_);
        if (nextCarriageReturn_ < pos)
            nextCarriageReturn_ = find('\r', pos, size_);
        line.end = std::min(nextLineFeed_, nextCarriageReturn_);
        line.next = line.end;
        if (line.end < size_)
            line.next +=
                (data_[line.end] == '\r' && line.end + 1 < size_ && data_[line.end + 1] == '\n')
                    ? 2
                    : 1;
        pos_ = line.next;
        return true;
    }

private:
    // The first `c` in [from, to), or `to`.
    qsizetype find(char c, qsizetype from, qsizetype to) const {
        const void* found = std::memchr(data_ + from, c, size_t(to - from));
        return found ? static_cast<const char*>(found) - data_ : to;
    }

    const char* data_;
    qsizetype size_;
    qsizetype pos_;
    qsizetype to_;
    qsizetype nextLineFeed_ = -1;
    qsizetype nextCarriageReturn_ = -1;
};

IniDocument::IniDocument(QByteArray bytes) : bytes_(std::move(bytes)), utf16_(utf16Marked(bytes_)) {
    if (utf16_) {
        // Parsed and edited as UTF-8, like every other file; the decoder drops the mark. The
        // decoder reports neither a last odd byte nor a lone surrogate, which UTF-8 cannot hold.
        QStringDecoder decode(*utf16_, QStringDecoder::Flag::Stateless);
        const QString text = decode(bytes_);
        undecodable_ = bytes_.size() % 2 != 0 || !text.isValidUtf16();
        bytes_ = text.toUtf8();
    }
}

qsizetype IniDocument::textStart() const {
    // A UTF-16 file's own mark is gone already; a mark after it is text.
    return !utf16_ && bytes_.startsWith(kByteOrderMark) ? kByteOrderMark.size() : 0;
}

QByteArrayView IniDocument::view(qsizetype from, qsizetype to) const {
    return QByteArrayView(bytes_).sliced(from, to - from);
}

QByteArrayView IniDocument::nameOf(const KeyLine& keyLine) const {
    return trimmed(view(keyLine.line.textStart, keyLine.equals));
}

std::optional<QByteArrayView> IniDocument::headerName(const Line& line) const {
    if (line.textStart == line.end || bytes_.at(line.textStart) != '[')
        return std::nullopt;
    // Like the Windows functions, the name runs to the last "]"; a "[" line without one is no
    // header.
    const qsizetype closing = view(line.textStart, line.end).lastIndexOf(']');
    if (closing < 0)
        return std::nullopt;
    return trimmed(view(line.textStart + 1, line.textStart + closing));
}

QByteArray IniDocument::lineEnd() const {
    const qsizetype from = textStart();
    const qsizetype lineFeed = bytes_.indexOf('\n', from);
    const qsizetype carriageReturn = bytes_.indexOf('\r', from);
    if (carriageReturn >= 0 && (lineFeed < 0 || carriageReturn < lineFeed))
        return carriageReturn + 1 == lineFeed ? "\r\n" : "\r";
    if (lineFeed >= 0)
        return "\n";
    return "\r\n"; // a file without a line end yet gets the Windows functions' own
}

qsizetype IniDocument::Search::sectionIndex(QByteArrayView name) {
    for (qsizetype i = 0; i < sections.size(); ++i)
        if (sameName(sections[i], name))
            return i;
    sections.append(name.toByteArray());
    return sections.size() - 1;
}

void IniDocument::run(Search& search) const {
    const QList<QByteArray>& sections = search.sections;
    search.found = QList<std::optional<SectionSpan>>(sections.size());
    search.foundKeys = QList<std::optional<KeyLine>>(search.keys.size());
    // The keys not found yet, by section: the lines of a section whose keys are all found need
    // no look, and a line is compared with the keys still missing only. Plain vectors and
    // pointers, not Qt's shared lists, keep the check for a shared copy out of the per-line work.
    struct Wanted {
        qsizetype key;
        QByteArrayView name;
    };
    std::vector<std::vector<Wanted>> wanted(size_t(sections.size()));
    for (qsizetype k = 0; k < search.keys.size(); ++k)
        wanted[size_t(search.keys[k].first)].push_back({k, search.keys[k].second});
    qsizetype missing = search.keys.size();
    // The section of `search` whose first body the walk is in, and its keys still missing.
    SectionSpan* current = nullptr;
    std::vector<Wanted>* currentKeys = nullptr;
    Line line;
    LineWalker walker(bytes_, textStart(), bytes_.size());
    while (missing > 0 && walker.next(line)) {
        if (const std::optional<QByteArrayView> name = headerName(line)) {
            current = nullptr;
            for (qsizetype i = 0; i < sections.size(); ++i) {
                if (sameName(sections[i], *name)) {
                    // Only the first section of a name counts; a repeated one is skipped.
                    if (!search.found[i]) {
                        current = &search.found[i].emplace(SectionSpan{line, std::nullopt});
                        currentKeys = &wanted[size_t(i)];
                    }
                    break;
                }
            }
            continue;
        }
        if (!current || currentKeys->empty() || line.textStart == line.end ||
            bytes_[line.textStart] == ';')
            continue;
        // A line without "=" is a key of that name with an empty value, so writing the key
        // replaces that line rather than adding a second one.
        const qsizetype equals = view(line.textStart, line.end).indexOf('=');
        const KeyLine keyLine{line, equals >= 0 ? line.textStart + equals : line.end};
        current->lastKey = keyLine;
        const QByteArrayView name = nameOf(keyLine);
        for (auto key = currentKeys->begin(); key != currentKeys->end();) {
            if (key->name.size() == name.size() && sameName(key->name, name)) {
                search.foundKeys[key->key] = keyLine;
                key = currentKeys->erase(key);
                --missing;
            } else {
                ++key;
            }
        }
    }
}

QString IniDocument::value(const QString& section, const QString& key) const {
    return values({{section, key}}).first();
}

QStringList IniDocument::values(const QList<KeyPath>& keys, qsizetype maxLength) const {
    Search search;
    for (const KeyPath& path : keys) {
        const qsizetype section = search.sectionIndex(trimmed(path.section.toUtf8()));
        search.keys.append({section, trimmed(path.key.toUtf8()).toByteArray()});
    }
    run(search);
    QStringList values;
    values.reserve(keys.size());
    for (const std::optional<KeyLine>& keyLine : std::as_const(search.foundKeys)) {
        if (!keyLine) {
            values.append(QString());
            continue;
        }
        const qsizetype valueStart = std::min(keyLine->equals + 1, keyLine->line.end);
        values.append(decoded(unquoted(trimmed(view(valueStart, keyLine->line.end))), maxLength));
    }
    return values;
}

QString IniDocument::writeRefusal(const QString& section, const QString& key,
                                  const QString& value) {
    const QByteArray sectionBytes = section.toUtf8();
    if (breaksLine(section) || section.trimmed().isEmpty() || trimmed(sectionBytes).isEmpty())
        return tr("El nombre de sección «%1» no es válido en un archivo de perfil.").arg(section);
    // "=" would end the name early; ";" and "[" at the start would turn the line into a
    // comment or a section header. The name starts where reading finds it, past the blanks.
    const QByteArray keyBytes = key.toUtf8();
    const QByteArrayView keyName = trimmed(keyBytes);
    if (breaksLine(key) || key.contains(QLatin1Char('=')) || keyName.startsWith(';') ||
        keyName.startsWith('['))
        return tr("El nombre de clave «%1» no es válido en un archivo de perfil.").arg(key);
    if (breaksLine(value))
        return tr("El valor de la clave «%1» de la sección «%2» contiene un salto de "
                  "línea o un carácter nulo, que un archivo de perfil no puede "
                  "guardar.")
            .arg(key, section);
    return {};
}

void IniDocument::setValue(const QString& section, const QString& key, const QString& value) {
    PendingValue entry{trimmed(section.toUtf8()).toByteArray(), trimmed(key.toUtf8()).toByteArray(),
                       encodedValue(value)};
    for (PendingValue& earlier : pending_) {
        if (sameName(earlier.section, entry.section) && sameName(earlier.key, entry.key)) {
            earlier.value = entry.value;
            return;
        }
    }
    pending_.append(std::move(entry));
}

QString IniDocument::rewriteRefusal() const {
    if (undecodable_)
        return tr("El archivo está marcado como texto UTF-16, pero parte de él no lo "
                  "es; guardarlo cambiaría esa parte.");
    return {};
}

QByteArray IniDocument::toBytes() const {
    // Replacements and insertions at offsets of the original bytes, plus whole new sections
    // for the end of the file.
    struct Change {
        qsizetype offset;
        qsizetype removed;
        QByteArray text;
    };
    struct NewSection {
        QByteArray name;
        QByteArray lines;
    };
    QList<Change> changes;
    QList<NewSection> newSections;

    Search search;
    for (const PendingValue& entry : pending_)
        search.keys.append({search.sectionIndex(entry.section), entry.key});
    run(search);
    const QByteArray fileLineEnd = lineEnd();

    for (qsizetype i = 0; i < pending_.size(); ++i) {
        const PendingValue& entry = pending_[i];
        const QByteArray keyText = entry.key + '=' + entry.value;
        const std::optional<SectionSpan>& section = search.found[search.keys[i].first];
        if (!section) {
            auto same = [&](const NewSection& s) { return sameName(s.name, entry.section); };
            auto it = std::find_if(newSections.begin(), newSections.end(), same);
            if (it == newSections.end()) {
                newSections.append({entry.section, {}});
                it = newSections.end() - 1;
            }
            it->lines += keyText + fileLineEnd;
            continue;
        }
        if (const std::optional<KeyLine>& existing = search.foundKeys[i]) {
            // The key keeps its own spelling, its indentation and its line end.
            const Line& line = existing->line;
            changes.append({line.textStart, line.end - line.textStart,
                            nameOf(*existing).toByteArray() + '=' + entry.value});
            continue;
        }
        const Line anchor = section->lastKey ? section->lastKey->line : section->header;
        // A new line takes the line end of the line it follows: with mixed line ends, the
        // file's own style could join a "\r" to a "\n" that starts the next line.
        if (anchor.next > anchor.end)
            changes.append({anchor.next, 0, keyText + view(anchor.end, anchor.next).toByteArray()});
        else // the anchor is the file's last line and has no line end
            changes.append({anchor.end, 0, fileLineEnd + keyText});
    }

    // Several new keys of one section share an offset; the stable sort keeps their order.
    std::stable_sort(changes.begin(), changes.end(),
                     [](const Change& a, const Change& b) { return a.offset < b.offset; });
    QByteArray out;
    out.reserve(bytes_.size() + 64 * pending_.size());
    qsizetype copied = 0;
    for (const Change& change : changes) {
        out += view(copied, change.offset);
        out += change.text;
        copied = change.offset + change.removed;
    }
    out += view(copied, bytes_.size());

    if (!newSections.isEmpty()) {
        const bool hasText = out.size() > textStart();
        if (hasText && !out.endsWith('\r') && !out.endsWith('\n'))
            out += fileLineEnd;
        for (const NewSection& section : newSections)
            out += '[' + section.name + ']' + fileLineEnd + section.lines;
    }
    if (utf16_) {
        // A second mark right after the file's own is text, and stays.
        QStringEncoder encode(*utf16_, QStringEncoder::Flag::WriteBom);
        return encode(utf8Text(out));
    }
    return out;
}

} // namespace deved
