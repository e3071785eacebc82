#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace lumeno::album {

// What the page shows, taken from the wizard.
struct PageText {
    QString caption;     // inserted verbatim: the user may want markup there
    QString description; // verbatim too
    QString backgroundColour;
    QString textColour;
};

// The thumbnail file a source gets in the "thumb" folder: base name plus its lower-cased
// extension for ".jpg", ".png" and ".webp"; empty for every other file (".jpeg" included).
QString thumbnailNameFor(const QString& sourceFileName);

// A file name as one path segment of a URL: everything but unreserved characters
// percent-encoded (UTF-8), so spaces, "#", "%", "?", quotes and "&" still link.
QString urlSegment(const QString& name);

// Text for inside a double-quoted HTML attribute.
QString attributeText(const QString& text);

// The lines of index.html for the sources in list order. Each entry links the copied picture
// and shows its thumbnail, or the copied picture itself when the source gets none.
QStringList albumPageLines(const PageText& text, const QStringList& sourceFiles);

// The lines joined as the page file holds them: UTF-8 without BOM, every line ended by CR LF.
QByteArray albumPageBytes(const QStringList& lines);

} // namespace lumeno::album
