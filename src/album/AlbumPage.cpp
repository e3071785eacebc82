/*
 * Turns the album's texts, colours and picture list into the lines of its index page, and those
 * lines into the bytes of the file. For each source, albumPageLines asks thumbnailNameFor which
 * image to show, passes the names through urlSegment for the links and through attributeText for
 * the alternative text. The functions share no state and write no files. The links work only
 * because the run stores copies under "images" and thumbnails under "thumb" by the same naming.
 */
#include "AlbumPage.h"

#include <QFileInfo>
#include <QUrl>

namespace lumeno::album {

QString thumbnailNameFor(const QString& sourceFileName) {
    const QFileInfo info(sourceFileName);
    const QString name = info.fileName();
    // The last dot decides, and only the extension changes case: "trip.day2.PNG" becomes
    // "trip.day2.png".
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot < 0) {
        return {};
    }
    const QString ext = name.mid(dot).toLower();
    // writeThumbnail treats whatever is neither ".jpg" nor ".png" as WebP, so an extension added
    // here needs its own branch there too.
    if (ext != QLatin1String(".jpg") && ext != QLatin1String(".png") && ext != QLatin1String(".webp")) {
        return {};
    }
    return name.left(dot) + ext;
}

QString urlSegment(const QString& name) {
    // Pass a bare name, not a path, since a slash is encoded as well: "a b#1.jpg" becomes
    // "a%20b%231.jpg". The encoded result is pure ASCII, so Latin-1 loses nothing.
    return QString::fromLatin1(QUrl::toPercentEncoding(name));
}

QString attributeText(const QString& text) {
    QString out;
    out.reserve(text.size());
    // One pass over the input, so the ampersands of inserted entities are not escaped again.
    // Surrogate halves take the default branch in order and stay paired.
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '&':
            out += QLatin1String("&amp;");
            break;
        case '"':
            out += QLatin1String("&quot;");
            break;
        case '\'':
            out += QLatin1String("&#39;");
            break;
        case '<':
            out += QLatin1String("&lt;");
            break;
        case '>':
            out += QLatin1String("&gt;");
            break;
        default:
            out += c;
        }
    }
    return out;
}

QStringList albumPageLines(const PageText& text, const QStringList& sourceFiles) {
    QStringList lines;
    // The page is written as UTF-8; without saying so, browsers guess and garble captions and
    // names outside ASCII. The viewport line keeps phones from showing a shrunken desktop page.
    lines << QStringLiteral("<!DOCTYPE html>") << QStringLiteral("<html>") << QStringLiteral("<head>")
          << QStringLiteral("<meta charset=\"utf-8\">")
          << QStringLiteral("<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">")
          << QStringLiteral("<title>") + text.caption + QStringLiteral("</title>")
          << QStringLiteral("<link rel=\"stylesheet\" href=\"dist/simple-lightbox.css?v2.14.3\" />")
          << QStringLiteral(" <style>")
          << QStringLiteral("    body {background-color:") + text.backgroundColour +
                 QStringLiteral("; padding:margin:0 auto; color: ") + text.textColour + QStringLiteral(";}")
          << QStringLiteral("\t a   {color: ") + text.textColour + QStringLiteral(";}")
          << QStringLiteral("\t #gallery {margin:50px; text-align: center;}")
          << QStringLiteral("\t #images{ display: flex; flex-direction: rows; flex-flow: row wrap; "
                            "align-items: center; justify-content: center;}")
          << QStringLiteral("\t img {margin: 5px;  border-radius:6px;}") << QStringLiteral(" </style>")
          << QStringLiteral("</head>") << QStringLiteral("<body>")
          << QStringLiteral(" <div id=\"gallery\" class=\"container\">")
          << QStringLiteral("  <h1>") + text.caption + QStringLiteral("</h1>")
          << QStringLiteral("  <h4>") + text.description + QStringLiteral("</h4>")
          << QStringLiteral("  <div id=\"images\" class=\"gallery\">");
    for (const QString& file : sourceFiles) {
        const QString name = QFileInfo(file).fileName();
        const QString thumb = thumbnailNameFor(name);
        const QString picture = QStringLiteral("images/") + urlSegment(name);
        // "beach.JPG" links images/beach.JPG and shows thumb/beach.jpg, while "scan.jpeg" uses
        // images/scan.jpeg for both.
        const QString shown = thumb.isEmpty() ? picture : QStringLiteral("thumb/") + urlSegment(thumb);
        // A picture standing in for its thumbnail is drawn at thumbnail width.
        const QString width = thumb.isEmpty() ? QStringLiteral("\" width=\"400") : QString();
        // A non-empty width begins with the quote that ends the alt text and leaves its own value
        // open, so the quote that follows closes whichever attribute came last.
        lines << QStringLiteral("    <div><a href=\"") + picture + QStringLiteral("\"> <img src=\"") + shown +
                     QStringLiteral("\" alt=\"") + attributeText(name) + width +
                     QStringLiteral("\"/></a></div>");
    }
    // The script runs as soon as it is read, so it has to come after the links it collects through
    // the "gallery" class.
    lines << QStringLiteral("  </div>") << QStringLiteral("  <div>Made with Lumeno 2 Web Album Creator</div>")
          << QStringLiteral(" </div>")
          << QStringLiteral(" <script src=\"dist/simple-lightbox.js?v2.14.0\"></script><script>(function() { "
                            "var $gallery = new SimpleLightbox(\".gallery a\", {});  })(); </script>")
          << QStringLiteral("</body>") << QStringLiteral("</html>");
    return lines;
}

QByteArray albumPageBytes(const QStringList& lines) {
    QByteArray bytes;
    for (const QString& line : lines) {
        // An empty list gives an empty array.
        bytes += line.toUtf8();
        bytes += "\r\n";
    }
    return bytes;
}

} // namespace lumeno::album
