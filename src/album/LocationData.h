#pragma once

#include <QProcess>
#include <QString>

namespace lumeno::album {

// Removes where photos were taken from them in place with ExifTool: the GPS tags of EXIF and
// XMP; every other tag (camera, date, author, orientation…) stays. One ExifTool is kept open for
// all of them (its -stay_open mode): starting the tool costs far more than the removal, so an
// album of hundreds of photos would spend most of its time starting it again. Names the
// argument stream cannot carry (line breaks, spaces at an end) get a call of their own.
class LocationRemover {
public:
    explicit LocationRemover(QString exifTool);
    ~LocationRemover();
    LocationRemover(const LocationRemover&) = delete;
    LocationRemover& operator=(const LocationRemover&) = delete;

    // False when the tool could not be run or refused the file.
    bool remove(const QString& file);

private:
    bool start();
    void stop();

    QString exifTool_;
    QProcess tool_;
    bool failed_ = false; // the kept-open tool broke: one call per photo from then on
};

} // namespace lumeno::album
