#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

namespace lumeno::imaging::codecs {

bool looksLikeMng(const QByteArray& head);

// The first image of a Multiple-image Network Graphics file, PNG- or JNG-based.
QImage decodeMng(const QByteArray& data);

struct MngOptions {
    int quality = 90; // the JPEG data's quality
    bool progressive = false;
};

// One frame as MNG whose image is JPEG-compressed (an embedded JNG datastream), atomically.
QByteArray encodeMngBytes(const QImage& picture, const MngOptions& options);
void encodeMng(const QImage& picture, const QString& path, const MngOptions& options);

} // namespace lumeno::imaging::codecs
