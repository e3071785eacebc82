#pragma once

#include <QtGlobal>
#include <cmath>
#include <cstring>

// Little-endian fields of metafile records, read where the record's size was checked.
namespace lumeno::imaging::le {

inline quint16 u16(const uchar* p) {
    return static_cast<quint16>(p[0] | (p[1] << 8));
}
inline qint16 s16(const uchar* p) {
    return static_cast<qint16>(u16(p));
}
inline quint32 u32(const uchar* p) {
    return quint32(p[0]) | (quint32(p[1]) << 8) | (quint32(p[2]) << 16) | (quint32(p[3]) << 24);
}
inline qint32 s32(const uchar* p) {
    return static_cast<qint32>(u32(p));
}
// Not-a-number and infinities read as 0.
inline float f32(const uchar* p) {
    const quint32 v = u32(p);
    float f;
    std::memcpy(&f, &v, 4);
    return std::isfinite(f) ? f : 0.0f;
}

} // namespace lumeno::imaging::le
