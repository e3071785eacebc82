#include "LocationData.h"

#include <QProcess>

namespace lumeno::album {

namespace {

// A large photo on a slow disk takes a few seconds; a tool hanging longer is taken as failed.
constexpr int kToolTimeoutMs = 120000;

} // namespace

bool removeLocationData(const QString& exifTool, const QString& file) {
    if (exifTool.isEmpty() || file.isEmpty()) {
        return false;
    }
    QProcess tool;
    tool.setProcessChannelMode(QProcess::MergedChannels);
    tool.setStandardInputFile(QProcess::nullDevice());
    // "-gps:all=" empties the EXIF GPS directory, "-xmp:gps*=" the GPS tags XMP may repeat.
    tool.start(exifTool, {QStringLiteral("-overwrite_original"), QStringLiteral("-gps:all="),
                          QStringLiteral("-xmp:gps*="), file});
    if (!tool.waitForStarted() || !tool.waitForFinished(kToolTimeoutMs)) {
        tool.kill();
        tool.waitForFinished();
        return false;
    }
    return tool.exitStatus() == QProcess::NormalExit && tool.exitCode() == 0;
}

} // namespace lumeno::album
