/*
 * Locates the PDF a test print leaves in the private CUPS server's folder and reads it back with
 * command-line PDF tools, so a test can check page counts, rendered pages and stored pictures.
 * Every tool runs as its own process through runTool, and a non-zero result becomes -1 or a null
 * image here, not a test failure. The caller therefore has to check what it gets.
 */
#include "PrintedOutput.h"

#include "TestFixtures.h"

#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace lumeno::test {

QString printOutputFolder() {
    // LUMENO_PRINT_OUTPUT counts only while CUPS_SERVER is set too; on its own it still gives an
    // empty string.
    return qEnvironmentVariableIsEmpty("CUPS_SERVER") ? QString()
                                                      : qEnvironmentVariable("LUMENO_PRINT_OUTPUT");
}

QString emptyCupsServer() {
    return qEnvironmentVariable("LUMENO_EMPTY_CUPS_SERVER");
}

int pdfPageCount(const QString& pdf) {
    QByteArray info;
    if (runTool(QStringLiteral("pdfinfo"), {pdf}, &info) != 0) {
        return -1;
    }
    // The Pages line stands in the middle of the output, so ^ must match at line starts; "Pages:
    // 3" gives 3.
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("^Pages:\\s+(\\d+)"), QRegularExpression::MultilineOption)
            .match(QString::fromUtf8(info));
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

QString waitForPrintedPdf(const QString& titleStart) {
    const QDir folder(printOutputFolder());
    QString found;
    // The file is there before cups-pdf has finished it; a readable page count says it is whole.
    spinUntil(
        [&] {
            const QStringList names = folder.entryList({titleStart + QStringLiteral("*.pdf")}, QDir::Files);
            // An unfinished file gives -1 and is asked about again on the next round.
            if (names.isEmpty() || pdfPageCount(folder.filePath(names.front())) <= 0) {
                return false;
            }
            found = folder.filePath(names.front());
            return true;
        },
        180000); // the queue converts through Ghostscript, slow on a busy machine
    return found;
}

QImage renderPdfPage(const QString& pdf, int page, int dpi) {
    QTemporaryDir dir;
    const QString stem = dir.filePath(QStringLiteral("page"));
    const QString number = QString::number(page);
    // With -singlefile pdftoppm adds no page number, so the file is exactly the stem plus ".png".
    if (runTool(QStringLiteral("pdftoppm"),
                {QStringLiteral("-f"), number, QStringLiteral("-l"), number, QStringLiteral("-r"),
                 QString::number(dpi), QStringLiteral("-png"), QStringLiteral("-singlefile"), pdf, stem}) !=
        0) {
        return {};
    }
    return QImage(stem + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
}

QImage pdfPicture(const QString& pdf) {
    QTemporaryDir dir;
    const QString stem = dir.filePath(QStringLiteral("picture"));
    if (runTool(QStringLiteral("pdfimages"), {QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                                              QStringLiteral("1"), QStringLiteral("-png"), pdf, stem}) != 0) {
        return {};
    }
    // pdfimages numbers its files and the listing is sorted by name, so the front one is the first
    // picture.
    const QStringList written = QDir(dir.path()).entryList({QStringLiteral("picture-*.png")}, QDir::Files);
    return written.isEmpty() ? QImage()
                             : QImage(dir.filePath(written.front())).convertToFormat(QImage::Format_RGB32);
}

} // namespace lumeno::test
