/*
 * Reads the update document in one forward pass, tracking the nesting depth: 1 is the root, 2 a
 * product, 3 a build. A matching build is gathered in a pending record and taken over at its end
 * tag. The caller's record is written only after the whole document has been read without an
 * error, so a document broken near its end changes nothing.
 */
#include "UpdateDocument.h"

#include <QCoreApplication>
#include <QXmlStreamReader>
#include <algorithm>
#include <vector>

namespace lumeno::update {

namespace {

// The context of this file's shown texts in the catalogues.
class Texts {
    Q_DECLARE_TR_FUNCTIONS(lumeno::update::UpdateDocument)
};

} // namespace
namespace {

// Attribute values in ascending order of attribute name: the document is read by position.
std::vector<QString> valuesByName(const QXmlStreamAttributes& attributes) {
    // XML gives no meaning to the order of attributes, so they are sorted by name before being
    // picked by position: b="2" a="1" yields "1", "2". The comparison goes by character code,
    // which puts capitals before small letters.
    std::vector<std::pair<QString, QString>> named;
    for (const QXmlStreamAttribute& a : attributes) {
        named.emplace_back(a.qualifiedName().toString(), a.value().toString());
    }
    std::sort(named.begin(), named.end(), [](const auto& l, const auto& r) { return l.first < r.first; });
    std::vector<QString> values;
    values.reserve(named.size());
    for (auto& [name, value] : named) {
        values.push_back(value);
    }
    return values;
}

bool isBlank(QStringView text) {
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.isSpace(); });
}

} // namespace

QString readUpdateDocument(const QByteArray& xml, const QString& product, const QString& platform,
                           UpdateInfo& info) {
    QXmlStreamReader reader(xml);
    // Starting from the caller's values means a document without a match hands them back
    // unchanged.
    UpdateInfo found = info;
    int depth = 0;
    bool productMatches = false;
    bool inMatchingBuild = false;
    bool awaitingFirstChild = false; // the build's first child node not yet met
    bool readingText = false;        // the first child is text, possibly split over several tokens
    bool notesFromText = false;
    UpdateInfo pending;

    while (!reader.atEnd()) {
        const auto token = reader.readNext();
        // One run of text can arrive as several tokens, for instance around a CDATA section. Any
        // other token ends the run, even a comment, so text after it is no longer added to the
        // notes.
        if (readingText && token != QXmlStreamReader::Characters) {
            readingText = false;
            awaitingFirstChild = false;
        }
        switch (token) {
        case QXmlStreamReader::StartElement:
            if (inMatchingBuild && depth == 3) {
                // An element as the build's first child: its text stands for the notes.
                const bool first = awaitingFirstChild;
                awaitingFirstChild = false;
                // Called for later children too, though their text is dropped: it consumes the
                // whole element with its end tag, so the depth stays at 3 without being counted.
                const QString text = reader.readElementText(QXmlStreamReader::IncludeChildElements);
                if (first) {
                    pending.notes = text;
                }
                break; // the reader is back at this element's end, depth unchanged
            }
            ++depth;
            if (depth == 2) {
                const auto values = valuesByName(reader.attributes());
                // Set anew at each product's start tag, so builds are looked at only inside a
                // product that matches.
                productMatches = !values.empty() && values[0] == product;
            } else if (depth == 3 && productMatches) {
                const auto values = valuesByName(reader.attributes());
                if (values.size() >= 3 && values[0] == platform) {
                    inMatchingBuild = true;
                    awaitingFirstChild = true;
                    // Copying the last match first lets a build without child nodes keep the notes
                    // found before it.
                    pending = found;
                    pending.downloadAddress = values[1];
                    pending.version = values[2];
                    notesFromText = false;
                }
            }
            break;
        case QXmlStreamReader::EndElement:
            if (depth == 3 && inMatchingBuild) {
                // Only notes taken from bare text are trimmed, since they carry the line breaks
                // and indentation around them; the text of a child element stays as written.
                if (notesFromText) {
                    pending.notes = pending.notes.trimmed();
                }
                found = pending; // the last match in document order wins
                inMatchingBuild = false;
                awaitingFirstChild = false;
            } else if (depth == 2) {
                productMatches = false;
            }
            --depth;
            break;
        case QXmlStreamReader::Characters:
            if (inMatchingBuild && depth == 3) {
                if (readingText) {
                    // A blank token inside a run is kept as well, because the blank test below
                    // applies only to the start of the notes.
                    pending.notes += reader.text();
                } else if (awaitingFirstChild && !isBlank(reader.text())) {
                    pending.notes = reader.text().toString();
                    readingText = true;
                    notesFromText = true;
                }
            }
            break;
        default:
            break;
        }
    }
    // The reader also reports its end after an error, so the loop alone does not tell success from
    // failure.
    if (reader.hasError()) {
        return Texts::tr("%1 (line %2, column %3)")
            .arg(reader.errorString())
            .arg(reader.lineNumber())
            .arg(reader.columnNumber());
    }
    info = found;
    return {};
}

} // namespace lumeno::update
