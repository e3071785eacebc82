/*
 * Keeps a settings file as a list of lines, each tagged with its section and, for an entry, its
 * key. Parsing fills the list, lookups scan it from the top, and writes replace or insert single
 * lines, so text that is not understood goes back out in its place. Typed reads go through value()
 * and a parser; typed writes end in writeString(). Nothing reaches the disk before save(). The
 * free functions at the end build a fresh object per call, and the writing ones save at once.
 */
#include "IniFile.h"

#include "AtomicFile.h"

#include <QFile>
#include <limits>

namespace lumeno::core {

IniFile::IniFile(QString path) : path_(std::move(path)) {
    QFile file(path_);
    if (!path_.isEmpty() && file.open(QIODevice::ReadOnly)) {
        parse(QString::fromUtf8(file.readAll()));
    }
}

IniFile IniFile::fromText(const QString& text, QString path) {
    // The empty path keeps the constructor from opening a file; the real path is set afterwards
    // and serves save().
    IniFile ini{QString()};
    ini.path_ = std::move(path);
    ini.parse(text);
    return ini;
}

void IniFile::parse(const QString& text) {
    lines_.clear();
    QString current;
    const QStringList raw = text.split(QLatin1Char('\n'));
    for (int i = 0; i < raw.size(); ++i) {
        QString lineText = raw[i];
        // toText() ends lines with CR LF, so a CR kept here would be doubled on the next save.
        if (lineText.endsWith(QLatin1Char('\r'))) {
            lineText.chop(1);
        }
        // "a=1\n" splits into "a=1" and an empty piece; keeping that piece would add a blank line
        // with every load and save.
        if (i == raw.size() - 1 && lineText.isEmpty()) {
            break; // the newline that ends the last line
        }
        // Lines before the first header get an empty section name.
        Line line{lineText, current, {}, false};
        const QString trimmed = lineText.trimmed();
        if (trimmed.startsWith(QLatin1Char(';'))) {
            // comment
        } else if (trimmed.startsWith(QLatin1Char('[')) && trimmed.endsWith(QLatin1Char(']'))) {
            current = trimmed.mid(1, trimmed.size() - 2).trimmed();
            line.section = current;
            line.isHeader = true;
        } else if (const qsizetype eq = lineText.indexOf(QLatin1Char('=')); eq > 0) {
            line.key = lineText.left(eq).trimmed();
        }
        lines_.push_back(std::move(line));
    }
}

// Gives the first matching header when a section appears twice.
int IniFile::findSection(const QString& section) const {
    for (int i = 0; i < static_cast<int>(lines_.size()); ++i) {
        if (lines_[i].isHeader && lines_[i].section.compare(section, Qt::CaseInsensitive) == 0) {
            return i;
        }
    }
    return -1;
}

// Searches by each line's section tag, so entries under a repeated header are found too. Of
// duplicate keys the first wins, for reading and for writing.
int IniFile::findEntry(const QString& section, const QString& key) const {
    for (int i = 0; i < static_cast<int>(lines_.size()); ++i) {
        const Line& l = lines_[i];
        if (!l.isHeader && !l.key.isEmpty() && l.section.compare(section, Qt::CaseInsensitive) == 0 &&
            l.key.compare(key, Qt::CaseInsensitive) == 0) {
            return i;
        }
    }
    return -1;
}

std::optional<QString> IniFile::value(const QString& section, const QString& key) const {
    const int i = findEntry(section, key);
    if (i < 0) {
        return std::nullopt;
    }
    const QString& text = lines_[i].text;
    // The value is returned untrimmed: "a= x" gives " x". An entry with nothing after "=" gives an
    // empty string, unlike a missing key, which gives nullopt.
    return text.mid(text.indexOf(QLatin1Char('=')) + 1);
}

QString IniFile::readString(const QString& section, const QString& key, const QString& defaultValue) const {
    return value(section, key).value_or(defaultValue);
}

std::optional<int> IniFile::parseInteger(const QString& text) {
    const QString t = text.trimmed();
    bool ok = false;
    qlonglong v = 0;
    if (t.startsWith(QLatin1Char('$'))) {
        // "$" hexadecimal, as the settings files have always allowed.
        const QString digits = t.mid(1);
        // toULongLong() would accept a sign itself, so signed digits are refused beforehand.
        if (digits.isEmpty() || digits.startsWith(QLatin1Char('-')) || digits.startsWith(QLatin1Char('+'))) {
            return std::nullopt;
        }
        const qulonglong u = digits.toULongLong(&ok, 16);
        if (!ok || u > 0xFFFFFFFFULL) {
            return std::nullopt;
        }
        // All 32-bit patterns are allowed and reinterpreted as signed: "$FF" gives 255,
        // "$FFFFFFFF" gives -1, while "$100000000" is refused above.
        return static_cast<int>(static_cast<quint32>(u));
    }
    // Parsed as 64-bit first, so 2147483648 is seen to be out of range and refused instead of
    // wrapping.
    v = t.toLongLong(&ok, 10);
    if (!ok || v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) {
        return std::nullopt;
    }
    return static_cast<int>(v);
}

// Only the first character counts: "1" and "10" are true, "0" and "yes" are false. Empty text is
// no value, so readBool() falls back to its default.
std::optional<bool> IniFile::parseBool(const QString& text) {
    if (text.isEmpty()) {
        return std::nullopt;
    }
    return text.front() == QLatin1Char('1');
}

// A missing key and an unparsable value both give the default: "Count=abc" read with default 5
// gives 5.
int IniFile::readInteger(const QString& section, const QString& key, int defaultValue) const {
    const auto v = value(section, key);
    return v ? parseInteger(*v).value_or(defaultValue) : defaultValue;
}

bool IniFile::readBool(const QString& section, const QString& key, bool defaultValue) const {
    const auto v = value(section, key);
    return v ? parseBool(*v).value_or(defaultValue) : defaultValue;
}

// Unlike value(), this lists duplicate keys each time they occur, in file order.
std::vector<std::pair<QString, QString>> IniFile::sectionEntries(const QString& section) const {
    std::vector<std::pair<QString, QString>> out;
    for (const Line& l : lines_) {
        if (!l.isHeader && !l.key.isEmpty() && l.section.compare(section, Qt::CaseInsensitive) == 0) {
            out.emplace_back(l.key, l.text.mid(l.text.indexOf(QLatin1Char('=')) + 1));
        }
    }
    return out;
}

QStringList IniFile::sectionKeys(const QString& section) const {
    QStringList out;
    for (const auto& [key, value] : sectionEntries(section)) {
        out << key;
    }
    return out;
}

void IniFile::writeString(const QString& section, const QString& key, const QString& value) {
    Line entry{key + QLatin1Char('=') + value, section, key, false};
    if (const int i = findEntry(section, key); i >= 0) {
        // An existing entry keeps its stored spelling of section and key; writing "WIDTH" over
        // "Width = 3" gives "Width=" and the new value, without the old spaces.
        entry.section = lines_[i].section;
        entry.key = lines_[i].key;
        entry.text = lines_[i].key + QLatin1Char('=') + value;
        lines_[i] = std::move(entry);
        return;
    }
    const int header = findSection(section);
    // An unknown section is appended at the end, header first, so the new entry falls under it
    // when the file is parsed again.
    if (header < 0) {
        lines_.push_back(Line{QLatin1Char('[') + section + QLatin1Char(']'), section, {}, true});
        lines_.push_back(std::move(entry));
        return;
    }
    // After the section's last entry, so blank lines that separate sections stay where they are.
    int insertAt = header + 1;
    // For the lines "[A]", "x=1", blank, "[B]", the insert position moves from 1 to 2, putting the
    // new entry between "x=1" and the blank line. A section without entries gets it right below
    // its header.
    for (int i = header + 1; i < static_cast<int>(lines_.size()) && !lines_[i].isHeader; ++i) {
        if (!lines_[i].key.isEmpty()) {
            insertAt = i + 1;
        }
    }
    entry.section = lines_[header].section;
    lines_.insert(lines_.begin() + insertAt, std::move(entry));
}

void IniFile::writeInteger(const QString& section, const QString& key, int value) {
    writeString(section, key, QString::number(value));
}

void IniFile::writeBool(const QString& section, const QString& key, bool value) {
    // Writes the digits that parseBool() reads back.
    writeString(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

QString IniFile::toText() const {
    QString out;
    for (const Line& l : lines_) {
        out += l.text;
        out += QLatin1String("\r\n");
    }
    return out;
}

// The path is the one given at construction or to fromText().
void IniFile::save() const {
    writeFileAtomically(path_, toText().toUtf8());
}

QString IniReadString(const QString& section, const QString& key, const QString& defaultValue,
                      const QString& fileName) {
    return IniFile(fileName).readString(section, key, defaultValue);
}

int IniReadInteger(const QString& section, const QString& key, int defaultValue, const QString& fileName) {
    return IniFile(fileName).readInteger(section, key, defaultValue);
}

bool IniReadBool(const QString& section, const QString& key, bool defaultValue, const QString& fileName) {
    return IniFile(fileName).readBool(section, key, defaultValue);
}

// Reads the file afresh before changing one entry, so the other entries are saved as they stand on
// disk at that moment.
void IniWriteString(const QString& section, const QString& key, const QString& value,
                    const QString& fileName) {
    IniFile ini(fileName);
    ini.writeString(section, key, value);
    ini.save();
}

void IniWriteInteger(const QString& section, const QString& key, int value, const QString& fileName) {
    IniFile ini(fileName);
    ini.writeInteger(section, key, value);
    ini.save();
}

void IniWriteBool(const QString& section, const QString& key, bool value, const QString& fileName) {
    IniFile ini(fileName);
    ini.writeBool(section, key, value);
    ini.save();
}

} // namespace lumeno::core
