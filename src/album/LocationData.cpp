#include "LocationData.h"

#include <QElapsedTimer>
#include <QFile>

namespace lumeno::album {

namespace {

// A large photo on a slow disk takes a few seconds; a tool hanging longer is taken as failed.
constexpr int kToolTimeoutMs = 120000;

// "-gps:all=" empties the EXIF GPS directory, "-xmp:gps*=" the GPS tags XMP may repeat.
const QStringList kRemoveArguments = {QStringLiteral("-overwrite_original"), QStringLiteral("-gps:all="),
                                      QStringLiteral("-xmp:gps*=")};

// ExifTool reads the kept-open tool's arguments one per line, trimmed, "#" starting a comment
// and "-" an option: other names go through a call of their own.
bool fitsOnArgumentLine(const QString& file) {
    return !file.contains(QLatin1Char('\n')) && !file.contains(QLatin1Char('\r')) && file.trimmed() == file &&
           !file.startsWith(QLatin1Char('#')) && !file.startsWith(QLatin1Char('-'));
}

// One ExifTool started for one photo.
bool removeInOwnCall(const QString& exifTool, const QString& file) {
    QProcess tool;
    tool.setProcessChannelMode(QProcess::MergedChannels);
    tool.setStandardInputFile(QProcess::nullDevice());
    tool.start(exifTool, kRemoveArguments + QStringList{file});
    if (!tool.waitForStarted() || !tool.waitForFinished(kToolTimeoutMs)) {
        tool.kill();
        tool.waitForFinished();
        return false;
    }
    return tool.exitStatus() == QProcess::NormalExit && tool.exitCode() == 0;
}

} // namespace

LocationRemover::LocationRemover(QString exifTool) : exifTool_(std::move(exifTool)) {}

LocationRemover::~LocationRemover() {
    stop();
}

bool LocationRemover::start() {
    if (tool_.state() == QProcess::Running) {
        return true;
    }
    tool_.setProcessChannelMode(QProcess::MergedChannels);
    // Arguments come one per line on standard input; "-execute" runs what came before it.
    tool_.start(exifTool_, {QStringLiteral("-stay_open"), QStringLiteral("True"), QStringLiteral("-@"),
                            QStringLiteral("-")});
    if (!tool_.waitForStarted()) {
        failed_ = true;
        return false;
    }
    return true;
}

void LocationRemover::stop() {
    if (tool_.state() == QProcess::NotRunning) {
        return;
    }
    tool_.write("-stay_open\nFalse\n");
    tool_.closeWriteChannel();
    if (!tool_.waitForFinished(5000)) {
        tool_.kill();
        tool_.waitForFinished();
    }
}

bool LocationRemover::remove(const QString& file) {
    if (exifTool_.isEmpty() || file.isEmpty()) {
        return false;
    }
    if (failed_ || !fitsOnArgumentLine(file) || !start()) {
        return removeInOwnCall(exifTool_, file);
    }
    QByteArray command;
    for (const QString& argument : kRemoveArguments) {
        command += argument.toLatin1() + '\n';
    }
    command += QFile::encodeName(file) + "\n-execute\n";
    tool_.write(command);
    // ExifTool answers every command with its summary, then "{ready}" on a line of its own.
    QByteArray answer;
    QElapsedTimer waited;
    waited.start();
    while (!answer.contains("{ready}\n")) {
        const qint64 left = kToolTimeoutMs - waited.elapsed();
        if (left <= 0 || (!tool_.waitForReadyRead(int(left)) && tool_.state() != QProcess::Running)) {
            tool_.kill();
            tool_.waitForFinished();
            failed_ = true;
            return false;
        }
        answer += tool_.readAll();
    }
    // Its one photo written, or already without any location.
    return answer.contains("1 image files updated") || answer.contains("1 image files unchanged");
}

} // namespace lumeno::album
