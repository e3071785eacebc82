/*
 * Checks a thumbnail command line, then turns one picture into a small PNG. The parser fills the
 * request step by step and the writer takes it as it stands, without testing the size or the
 * output name again, so a request must have passed the parser first. Both report failure as a text
 * for the user and success as an empty string.
 */
#include "ThumbnailCommand.h"

#include "core/AtomicFile.h"
#include "core/UserError.h"
#include "explorer/ThumbnailDecode.h"
#include "imaging/FormatRegistry.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QUrl>
#include <new>

namespace lumeno::cli {

namespace {

// The context of this file's shown texts in the catalogues.
class Texts {
    Q_DECLARE_TR_FUNCTIONS(lumeno::cli::ThumbnailCommand)
};

} // namespace

bool asksForThumbnail(const QStringList& arguments) {
    // value(0) gives an empty string for an empty list, so a call without arguments is simply not
    // a thumbnail request.
    return arguments.value(0) == QLatin1String("--thumbnail");
}

QString parseThumbnailArguments(const QStringList& arguments, ThumbnailRequest& request) {
    // The flag itself counts, so exactly four entries are needed; the indexing below relies on
    // this check.
    if (!asksForThumbnail(arguments) || arguments.size() != 4) {
        return Texts::tr("--thumbnail takes SIZE INPUT OUTPUT");
    }
    bool ok = false;
    request.size = arguments[1].toInt(&ok);
    // toInt clears ok for text such as "12x"; 0 and 4097 are numbers but fall outside the range.
    if (!ok || request.size < 1 || request.size > kLargestThumbnail) {
        return Texts::tr("--thumbnail: \"%1\" is not a size (1–%2)").arg(arguments[1]).arg(kLargestThumbnail);
    }
    request.input = arguments[2];
    if (request.input.contains(QLatin1String("://"))) {
        const QUrl address(request.input);
        if (!address.isLocalFile()) {
            return Texts::tr("--thumbnail: \"%1\" is not a local file").arg(request.input);
        }
        request.input = address.toLocalFile();
    }
    request.output = arguments[3];
    // Tested after the address was converted, because the conversion can also leave an empty path.
    if (request.input.isEmpty() || request.output.isEmpty()) {
        return Texts::tr("--thumbnail takes SIZE INPUT OUTPUT");
    }
    return {};
}

QString writeThumbnail(const ThumbnailRequest& request, const QString& registryFile) {
    const imaging::FormatRegistry registry(registryFile);
    if (!QFileInfo(request.input).isFile()) {
        return Texts::tr("\"%1\" is no file").arg(request.input);
    }
    if (!explorer::hasThumbnailKind(request.input, registry)) {
        return Texts::tr("\"%1\" is not a picture this program makes thumbnails of").arg(request.input);
    }
    try {
        // The picture may already be reduced for the requested size, so the original's dimensions
        // are taken from fullSize and not from the picture.
        const explorer::ThumbnailSource source =
            explorer::decodeForThumbnail(request.input, request.size, registry);
        QImage thumbnail = explorer::scaleToThumbnail(source.picture, request.size);
        // The original's size, which file managers show beside the thumbnail.
        thumbnail.setText(QStringLiteral("Thumb::Image::Width"), QString::number(source.fullSize.width()));
        thumbnail.setText(QStringLiteral("Thumb::Image::Height"), QString::number(source.fullSize.height()));
        thumbnail.setText(QStringLiteral("Software"), QStringLiteral("Lumeno 2 " LUMENO_VERSION));
        // The format is named so that it does not depend on the suffix of the temporary file.
        core::writeFileAtomically(request.output,
                                  [&](const QString& temporary) { return thumbnail.save(temporary, "PNG"); });
    } catch (const core::UserError& error) { // DecodeError among them
        return QStringLiteral("%1: %2").arg(request.input, error.message());
    } catch (const std::bad_alloc&) {
        return Texts::tr("\"%1\" needs more memory than there is").arg(request.input);
    }
    return {};
}

} // namespace lumeno::cli
