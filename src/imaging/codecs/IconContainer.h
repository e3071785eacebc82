#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QImage>
#include <QString>
#include <map>
#include <memory>
#include <vector>

class QFile;

namespace lumeno::imaging::codecs {

// One image of an icon as its directory lists it; where its bytes (a bitmap with its AND mask,
// or a PNG file) lie in the container.
struct IconEntry {
    int width = 0; // 1 … 256 (a directory's 0 means 256)
    int height = 0;
    int colourCount = 0;
    int planes = 0;
    int bitCount = 0;
    qint64 offset = 0;
    qint64 size = 0;
};

// The icons of a program file or library (PE32, PE32+, or a 16-bit NE icon library) or of an icon
// file, read without the operating system. Every offset, size and count of the file is checked
// against the bytes it has, so a damaged or hostile file gives fewer icons or none, never a read
// outside it and never a loop.
class IconContainer {
public:
    // Reads the icon directories of `file`; a file that is no icon container has no icons.
    explicit IconContainer(const QByteArray& file);
    // The same for a file on disk, mapped rather than read; unreadable files have no icons.
    static IconContainer fromFile(const QString& path);

    // Icons (icon groups of a program file) in the order Windows enumerates them: named groups
    // first in case-insensitive name order, then numbered ones in ascending order.
    int count() const { return static_cast<int>(icons_.size()); }
    // The images of icon `index`; empty when there is no such icon or its directory is damaged.
    const std::vector<IconEntry>& entries(int index) const;
    // The image of icon `index` that best fits `side` × `side` (that size, else the nearest
    // larger, else the largest; the highest colour depth among equals), masks applied, drawn
    // onto a `side` × `side` picture. Null when there is no such icon or its image is damaged.
    QImage draw(int index, int side = 32) const;
    // Icon `index` as an icon file holding all of its images; empty when there is no such icon.
    QByteArray iconFile(int index) const;
    // A program file's fixed version as "major.minor.release.build"; empty when it has no version
    // resource.
    QString fixedFileVersion() const;

private:
    QByteArrayView bytes(const IconEntry& entry) const;
    void readPe();
    void readNe(qint64 header);
    void readIco();
    void addGroup(QByteArrayView directory, const std::map<int, IconEntry>& images);

    std::shared_ptr<QFile> mapped_; // keeps a mapped file's memory alive
    QByteArray file_;
    std::vector<std::vector<IconEntry>> icons_;
    qint64 directoryBytes_ = 0;
    qint64 versionOffset_ = -1;
    qint64 versionSize_ = 0;
};

// Decodes one icon image (a bitmap of doubled height with its AND mask, or a PNG file) into a
// Format_ARGB32 picture. Throws DecodeError for a damaged image or one larger than 256 × 256.
QImage decodeIconImage(QByteArrayView data);

} // namespace lumeno::imaging::codecs
