#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <utility>
#include <vector>

namespace lumeno::core {

// One settings file in memory. Section and key names compare without regard to case; entries
// keep their order; comment and unknown lines survive a rewrite in place.
class IniFile {
public:
    // Reads the whole file; a missing or unreadable file behaves as an empty one.
    explicit IniFile(QString path);

    static IniFile fromText(const QString& text, QString path = {});

    const QString& path() const { return path_; }

    std::optional<QString> value(const QString& section, const QString& key) const;
    QString readString(const QString& section, const QString& key, const QString& defaultValue) const;
    int readInteger(const QString& section, const QString& key, int defaultValue) const;
    bool readBool(const QString& section, const QString& key, bool defaultValue) const;

    std::vector<std::pair<QString, QString>> sectionEntries(const QString& section) const;
    QStringList sectionKeys(const QString& section) const;

    // Changes memory only; `save` rewrites the file.
    void writeString(const QString& section, const QString& key, const QString& value);
    void writeInteger(const QString& section, const QString& key, int value);
    void writeBool(const QString& section, const QString& key, bool value);

    // Rewrites the whole file atomically, creating missing folders; throws UserError on failure.
    void save() const;

    QString toText() const;

    // The value rules, exposed for the one-shot operations and for tests.
    static std::optional<int> parseInteger(const QString& text);
    static std::optional<bool> parseBool(const QString& text);

private:
    struct Line {
        QString text;    // the line as read (comments, unknown lines) or as last written
        QString section; // header name for a header line
        QString key;     // key for an entry line; empty otherwise
        bool isHeader = false;
    };

    int findSection(const QString& section) const;
    int findEntry(const QString& section, const QString& key) const;
    void parse(const QString& text);

    QString path_;
    std::vector<Line> lines_;
};

// One-shot access: open the file, one read or write, close it. Writes rewrite the whole file.
QString IniReadString(const QString& section, const QString& key, const QString& defaultValue,
                      const QString& fileName);
int IniReadInteger(const QString& section, const QString& key, int defaultValue, const QString& fileName);
bool IniReadBool(const QString& section, const QString& key, bool defaultValue, const QString& fileName);
void IniWriteString(const QString& section, const QString& key, const QString& value,
                    const QString& fileName);
void IniWriteInteger(const QString& section, const QString& key, int value, const QString& fileName);
void IniWriteBool(const QString& section, const QString& key, bool value, const QString& fileName);

} // namespace lumeno::core
