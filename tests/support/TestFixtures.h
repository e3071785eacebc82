#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <string>

namespace lumeno::test {

// A picture with distinct corner colours, so orientation and channel order faults show.
QImage cornerPicture(int width, int height);

// A picture with detail everywhere and in every channel, so a misplaced or scaled tile shows.
// `waves` adds curves whose neighbours differ in every direction, so a block decoded with the
// wrong neighbour shows too.
enum class Waves { Off, On };
QImage detailedPicture(int width, int height, Waves waves = Waves::Off);

// Writes bytes to `path`; fails the test when that is impossible.
void writeBytes(const QString& path, const QByteArray& bytes);

// The bytes of the file at `path`; fails the test when it cannot be read.
QByteArray readBytes(const QString& path);

// Writes an executable Python script (the body after the "#!" line) at `path`, making its folder,
// and returns the path: a stand-in for an external tool.
QString writePythonScript(const QString& path, const QByteArray& body);

// Runs an independent tool (ImageMagick's convert, say); returns its exit code.
int runTool(const QString& program, const QStringList& arguments, QByteArray* output = nullptr);

// The program folder of the build (holds lqformats.ini, bin/exiftool, plugins/).
QString programDir();

// The source tree (for checked-in fixtures and scripts).
QString sourceDir();

// Points $XDG_DATA_HOME at a temporary folder while it lives, so what the program puts there
// (the desktop's trash, say) stays out of the user's own; the variable is put back afterwards.
class TemporaryDataHome {
public:
    TemporaryDataHome();
    ~TemporaryDataHome();
    TemporaryDataHome(const TemporaryDataHome&) = delete;
    TemporaryDataHome& operator=(const TemporaryDataHome&) = delete;

    QString path() const { return folder_.path(); }
    // Where the trash keeps a trashed file of this name, and its note of where it came from.
    QString trashedFile(const QString& name) const;
    QString trashInfo(const QString& name) const;

private:
    QTemporaryDir folder_;
    QByteArray previous_;
    bool wasSet_;
};

// The colour at (x, y) as 0xAARRGGBB.
inline QRgb pixelAt(const QImage& image, int x, int y) {
    return image.convertToFormat(QImage::Format_ARGB32).pixel(x, y);
}

// The largest difference of one channel between two colours; two see-through pixels are equal
// whatever colour they carry.
inline int channelDistance(QRgb a, QRgb b) {
    if (qAlpha(a) == 0 && qAlpha(b) == 0) {
        return 0;
    }
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                     std::abs(qBlue(a) - qBlue(b)), std::abs(qAlpha(a) - qAlpha(b))});
}

// Lets queued events and hand-offs run until `done` holds or `ms` milliseconds pass; the result
// is `done` at the end.
template <typename Pred> bool spinUntil(Pred done, int ms = 60000) {
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return done();
}

// The widget (or other object) below `parent` with the object name `name`. Windows keep their
// widgets private; tests find them by the names the windows give them. Throws when there is no
// such child, so a renamed widget fails the test with its name instead of crashing it.
template <typename T> T* child(const QObject& parent, const char* name) {
    T* found = parent.findChild<T*>(QString::fromLatin1(name));
    if (!found) {
        throw std::runtime_error(std::string("no child named ") + name + " of the expected type");
    }
    return found;
}

} // namespace lumeno::test
