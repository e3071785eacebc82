/*
 * Writes the names of a rename run into a temporary text file for the metadata tool.
 * writeFileList() makes the folder and the file, fileListBytes() joins the lines, and listLine()
 * decides for each name whether it can go in plainly or must be escaped.
 */
#include "ToolFileList.h"

#include "core/UserError.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryFile>

namespace lumeno::batch {

namespace {

// The context of this file's shown texts in the catalogues.
class Texts {
    Q_DECLARE_TR_FUNCTIONS(lumeno::batch::ToolFileList)
};

QByteArray listLine(const QString& entry) {
    QString path = entry;
    if (!path.startsWith(QLatin1Char('/'))) {
        path.prepend(QStringLiteral("./"));
    }
    if (!path.contains(QLatin1Char('\n')) && !path.contains(QLatin1Char('\r'))) {
        return QFile::encodeName(path);
    }
    QString escaped;
    // A relative name made of a, a line feed and b comes out as #[CSTR]./a\nb, on one line.
    // Backslashes and quotes are escaped only in this form; plain lines keep them as they are.
    for (const QChar c : path) {
        if (c == QLatin1Char('\\')) {
            escaped += QStringLiteral("\\\\");
        } else if (c == QLatin1Char('\n')) {
            escaped += QStringLiteral("\\n");
        } else if (c == QLatin1Char('\r')) {
            escaped += QStringLiteral("\\r");
        } else if (c == QLatin1Char('"')) {
            escaped += QStringLiteral("\\\"");
        } else {
            escaped += c;
        }
    }
    return QByteArrayLiteral("#[CSTR]") + QFile::encodeName(escaped);
}

} // namespace

QByteArray fileListBytes(const QStringList& entries) {
    QByteArray bytes;
    for (const QString& entry : entries) {
        bytes += listLine(entry);
        bytes += "\r\n";
    }
    return bytes;
}

QString writeFileList(const QString& tempDir, const QStringList& entries) {
    const auto failed = [&tempDir] {
        return core::UserError(
            Texts::tr("Cannot write the file list in %1").arg(QDir::toNativeSeparators(tempDir)));
    };
    if (!QDir().mkpath(tempDir)) {
        throw failed();
    }
    QTemporaryFile file(tempDir + QStringLiteral("/TempFileList-XXXXXX.txt"));
    // The list must outlive this object, so deleting it falls to the caller.
    file.setAutoRemove(false);
    if (!file.open()) {
        throw failed();
    }
    const QByteArray bytes = fileListBytes(entries);
    // Flushing brings out write errors still hidden by the buffer. With automatic removal off, the
    // partial file has to be deleted here.
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        file.remove();
        throw failed();
    }
    return file.fileName();
}

} // namespace lumeno::batch
