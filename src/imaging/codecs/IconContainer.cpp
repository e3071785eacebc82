#include "IconContainer.h"

#include "ByteCursor.h"
#include "DibReader.h"
#include "PngCodec.h"
#include "imaging/DecodeError.h"
#include "imaging/PictureLimits.h"

#include <QCoreApplication>
#include <QFile>
#include <QPainter>
#include <algorithm>
#include <cstring>
#include <map>

namespace lumeno::imaging::codecs {

namespace {

// The context of this file's shown texts in the catalogues.
class Texts {
    Q_DECLARE_TR_FUNCTIONS(lumeno::imaging::IconContainer)
};

constexpr const char* kFormat = "ICO";
constexpr quint32 kRtIcon = 3;
constexpr quint32 kRtGroupIcon = 14;
constexpr quint32 kRtVersion = 16;
// The largest image an icon directory can describe.
constexpr int kLargestSide = 256;

// Reads little-endian values at absolute positions; a read outside the bytes gives 0, so every
// caller checks `has` first where the value decides anything.
class Bytes {
public:
    explicit Bytes(QByteArrayView data) : data_(data) {}
    qint64 size() const { return data_.size(); }
    bool has(qint64 pos, qint64 count) const { return pos >= 0 && count >= 0 && count <= size() - pos; }
    quint8 u8(qint64 pos) const { return has(pos, 1) ? static_cast<quint8>(data_[pos]) : 0; }
    quint16 u16(qint64 pos) const {
        return has(pos, 2) ? static_cast<quint16>(u8(pos) | (u8(pos + 1) << 8)) : 0;
    }
    quint32 u32(qint64 pos) const {
        return has(pos, 4) ? quint32(u16(pos)) | (quint32(u16(pos + 2)) << 16) : 0;
    }

private:
    QByteArrayView data_;
};

// A resource of a program file before its directory is read: its name or number and its bytes.
struct NamedResource {
    bool named = false;
    QString name;
    quint32 id = 0;
    qint64 offset = -1; // -1: the resource's data could not be found
    qint64 size = 0;
};

void sortAsEnumerated(std::vector<NamedResource>& resources) {
    std::stable_sort(resources.begin(), resources.end(), [](const NamedResource& a, const NamedResource& b) {
        if (a.named != b.named) {
            return a.named;
        }
        return a.named ? a.name.compare(b.name, Qt::CaseInsensitive) < 0 : a.id < b.id;
    });
}

int sideOf(int stored) {
    return stored == 0 ? kLargestSide : stored;
}

// The first eight bytes of a directory entry, alike in an icon file and in a program's group:
// the sides, the colour count and the stored depth.
void readEntryLook(const Bytes& directory, qint64 at, IconEntry& e) {
    e.width = sideOf(directory.u8(at));
    e.height = sideOf(directory.u8(at + 1));
    e.colourCount = directory.u8(at + 2);
    e.planes = directory.u16(at + 4);
    e.bitCount = directory.u16(at + 6);
}

int depthOf(const IconEntry& e) {
    if (e.bitCount != 0) {
        return e.bitCount * std::max(e.planes, 1);
    }
    int bits = 1; // a colour count stands for the depth in old directories
    while (bits < 32 && (1 << bits) < e.colourCount) {
        ++bits;
    }
    return e.colourCount == 0 ? 32 : bits;
}

// The entry that best fits `side`: exact size first, then the nearest larger, else the largest;
// the deepest among equals.
const IconEntry* bestFit(const std::vector<IconEntry>& entries, int side) {
    const IconEntry* best = nullptr;
    auto rank = [side](const IconEntry& e) {
        const int s = std::max(e.width, e.height);
        if (e.width == side && e.height == side) {
            return std::pair(0, 0);
        }
        return s > side ? std::pair(1, s) : std::pair(2, -s);
    };
    for (const IconEntry& e : entries) {
        if (!best || rank(e) < rank(*best) || (rank(e) == rank(*best) && depthOf(e) > depthOf(*best))) {
            best = &e;
        }
    }
    return best;
}

// A bitmap with its AND mask: the header's height counts both.
QImage decodeIconBitmap(QByteArrayView data) {
    const std::optional<DibLayout> whole = readDibLayout(data);
    if (!whole || whole->compression == 1 || whole->compression == 2 || whole->height < 2 ||
        whole->width > kLargestSide || whole->height > 2 * kLargestSide) {
        throw DecodeError(Texts::tr("ICO: the icon's bitmap header is damaged."));
    }
    const int width = whole->width;
    const int height = whole->height / 2;
    QByteArray info = data.first(whole->infoBytes()).toByteArray();
    if (whole->headerBytes == 12) {
        info[6] = static_cast<char>(height & 0xFF);
        info[7] = static_cast<char>(height >> 8);
    } else {
        QByteArray h;
        appendLe32(h, static_cast<quint32>(whole->topDown ? -height : height));
        info.replace(8, 4, h);
    }
    const qint64 colourBytes = whole->stride * height;
    const QByteArrayView bits = data.sliced(whole->infoBytes());
    requireBytes(bits.size(), colourBytes, kFormat);
    QImage image = decodeDib(info, bits.first(colourBytes), kFormat, DibColours::Rgb, DibAlpha::Straight)
                       .convertToFormat(QImage::Format_ARGB32);

    bool hasAlpha = false;
    if (whole->bitCount == 32) {
        for (int y = 0; y < height && !hasAlpha; ++y) {
            const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            hasAlpha = std::any_of(row, row + width, [](QRgb p) { return qAlpha(p) != 0; });
        }
    }
    // Pixels with alpha of their own ignore the mask; the others are opaque where it is clear.
    const qint64 maskStride = (static_cast<qint64>(width) + 31) / 32 * 4;
    const QByteArrayView mask = bits.sliced(colourBytes);
    const bool hasMask = mask.size() >= maskStride * height;
    if (hasAlpha) {
        return image;
    }
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        const qint64 maskRow = whole->topDown ? y : height - 1 - y;
        for (int x = 0; x < width; ++x) {
            const bool clear =
                hasMask && (static_cast<quint8>(mask[maskRow * maskStride + x / 8]) & (0x80 >> (x % 8)));
            row[x] = clear ? qRgba(0, 0, 0, 0) : (row[x] | 0xFF000000u);
        }
    }
    return image;
}

} // namespace

QImage decodeIconImage(QByteArrayView data) {
    const QByteArray head = data.first(std::min<qsizetype>(data.size(), 8)).toByteArray();
    if (!looksLikePng(head)) {
        return decodeIconBitmap(data);
    }
    // The PNG's own header decides its size: refuse one larger than an icon can be before
    // the decoder allocates for it.
    const Bytes b(data);
    if (!b.has(16, 8) || std::memcmp(data.data() + 12, "IHDR", 4) != 0) {
        throw DecodeError(Texts::tr("ICO: the icon's PNG image is damaged."));
    }
    auto be32 = [&](qint64 p) {
        return (quint32(b.u8(p)) << 24) | (b.u8(p + 1) << 16) | (b.u8(p + 2) << 8) | b.u8(p + 3);
    };
    if (be32(16) > kLargestSide || be32(20) > kLargestSide) {
        throw DecodeError(Texts::tr("ICO: the icon's PNG image is larger than an icon can be."));
    }
    return decodePng(data.toByteArray()).convertToFormat(QImage::Format_ARGB32);
}

IconContainer::IconContainer(const QByteArray& file) : file_(file) {
    const Bytes b(file_);
    if (b.has(0, 64) && b.u16(0) == 0x5A4D) { // "MZ"
        const qint64 header = b.u32(0x3C);
        if (b.has(header, 4) && b.u32(header) == 0x00004550) { // "PE\0\0"
            readPe();
        } else if (b.has(header, 2) && b.u16(header) == 0x454E) { // "NE"
            readNe(header);
        }
    } else if (b.has(0, 6) && b.u16(0) == 0 && b.u16(2) == 1) {
        readIco();
    }
}

IconContainer IconContainer::fromFile(const QString& path) {
    auto file = std::make_shared<QFile>(path);
    if (!file->open(QIODevice::ReadOnly) || file->size() == 0) {
        return IconContainer(QByteArray());
    }
    if (uchar* memory = file->map(0, file->size())) {
        IconContainer icons(QByteArray::fromRawData(reinterpret_cast<const char*>(memory), file->size()));
        icons.mapped_ = std::move(file);
        return icons;
    }
    return IconContainer(file->readAll());
}

const std::vector<IconEntry>& IconContainer::entries(int index) const {
    static const std::vector<IconEntry> none;
    return index >= 0 && index < count() ? icons_[static_cast<size_t>(index)] : none;
}

QByteArrayView IconContainer::bytes(const IconEntry& entry) const {
    return QByteArrayView(file_).sliced(entry.offset, entry.size);
}

QImage IconContainer::draw(int index, int side) const {
    const IconEntry* best = bestFit(entries(index), side);
    if (!best) {
        return {};
    }
    QImage image;
    try {
        image = decodeIconImage(bytes(*best));
    } catch (const DecodeError&) {
        return {};
    }
    QImage picture = allocatePicture(side, side, kFormat);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QSize fitted = image.size().scaled(side, side, Qt::KeepAspectRatio);
    painter.drawImage(QRect(QPoint((side - fitted.width()) / 2, (side - fitted.height()) / 2), fitted),
                      image);
    painter.end();
    return picture;
}

QByteArray IconContainer::iconFile(int index) const {
    const std::vector<IconEntry>& images = entries(index);
    if (images.empty()) {
        return {};
    }
    QByteArray out;
    appendLe16(out, 0);
    appendLe16(out, 1); // an icon, not a cursor
    appendLe16(out, static_cast<quint32>(images.size()));
    quint32 offset = static_cast<quint32>(6 + 16 * images.size());
    for (const IconEntry& e : images) {
        out.append(static_cast<char>(e.width >= kLargestSide ? 0 : e.width));
        out.append(static_cast<char>(e.height >= kLargestSide ? 0 : e.height));
        out.append(static_cast<char>(e.colourCount));
        out.append('\0');
        appendLe16(out, static_cast<quint32>(e.planes));
        appendLe16(out, static_cast<quint32>(e.bitCount));
        appendLe32(out, static_cast<quint32>(e.size));
        appendLe32(out, offset);
        offset += static_cast<quint32>(e.size);
    }
    for (const IconEntry& e : images) {
        out.append(bytes(e));
    }
    return out;
}

// A group directory (GRPICONDIR) of a program file: its entries name the icon images by number.
// Entries that name no image are left out; a group whose images together would need more bytes
// than the file has (the same image named over and over) is damaged and has none.
void IconContainer::addGroup(QByteArrayView directory, const std::map<int, IconEntry>& images) {
    const Bytes d(directory);
    std::vector<IconEntry> group;
    // Group directories lie apart in a real file; read together, more than the file holds is
    // one directory named over and over.
    directoryBytes_ += directory.size();
    if (directoryBytes_ <= file_.size() && d.has(0, 6) && d.u16(2) == 1) {
        const qint64 count = std::min<qint64>(d.u16(4), (d.size() - 6) / 14);
        qint64 total = 0;
        for (qint64 i = 0; i < count; ++i) {
            const qint64 at = 6 + i * 14;
            const int id = d.u16(at + 12);
            const auto found = images.find(id);
            if (found == images.end()) {
                continue;
            }
            IconEntry e = found->second;
            readEntryLook(d, at, e);
            total += e.size;
            if (total > file_.size()) {
                group.clear();
                break;
            }
            group.push_back(e);
        }
    }
    icons_.push_back(std::move(group));
}

void IconContainer::readPe() {
    const Bytes b(file_);
    const qint64 coff = b.u32(0x3C) + 4;
    const int sections = b.u16(coff + 2);
    const qint64 optional = coff + 20;
    const qint64 optionalSize = b.u16(coff + 16);
    qint64 directories = 0;
    quint32 directoryCount = 0;
    switch (b.u16(optional)) {
    case 0x10B: // PE32
        directoryCount = b.u32(optional + 92);
        directories = optional + 96;
        break;
    case 0x20B: // PE32+
        directoryCount = b.u32(optional + 108);
        directories = optional + 112;
        break;
    default:
        return;
    }
    // The resource table is the third data directory.
    if (directoryCount < 3 || directories + 24 > optional + optionalSize || !b.has(directories + 16, 8)) {
        return;
    }
    const quint32 resourceRva = b.u32(directories + 16);
    const qint64 sectionTable = optional + optionalSize;
    auto fileOffset = [&](quint32 rva) -> qint64 {
        for (int i = 0; i < sections && b.has(sectionTable + static_cast<qint64>(i) * 40, 40); ++i) {
            const qint64 s = sectionTable + static_cast<qint64>(i) * 40;
            const quint32 virtualSize = b.u32(s + 8), address = b.u32(s + 12);
            const quint32 rawSize = b.u32(s + 16), raw = b.u32(s + 20);
            if (rva >= address && rva - address < std::max(virtualSize, rawSize)) {
                return rva - address < rawSize ? qint64(raw) + (rva - address) : -1;
            }
        }
        return -1;
    };
    const qint64 root = fileOffset(resourceRva);
    if (root < 0) {
        return;
    }
    // The entries of one directory, as many as its header says and the file holds.
    struct DirEntry {
        quint32 name;
        quint32 target;
    };
    auto directory = [&](qint64 at) {
        std::vector<DirEntry> list;
        if (!b.has(at, 16)) {
            return list;
        }
        const qint64 count =
            std::min<qint64>(qint64(b.u16(at + 12)) + b.u16(at + 14), (b.size() - at - 16) / 8);
        list.reserve(static_cast<size_t>(count));
        for (qint64 i = 0; i < count; ++i) {
            list.push_back({b.u32(at + 16 + i * 8), b.u32(at + 20 + i * 8)});
        }
        return list;
    };
    constexpr quint32 kHigh = 0x80000000u;
    // The type's directory of names, each resolved through its first language to its bytes.
    // The tree has three levels; an entry that points the wrong way at any level is skipped.
    auto resourcesOfType = [&](quint32 type) {
        std::vector<NamedResource> found;
        for (const DirEntry& t : directory(root)) {
            if ((t.name & kHigh) || t.name != type || !(t.target & kHigh)) {
                continue;
            }
            for (const DirEntry& n : directory(root + (t.target & ~kHigh))) {
                NamedResource r;
                r.named = (n.name & kHigh) != 0;
                if (r.named) {
                    const qint64 at = root + (n.name & ~kHigh);
                    const qint64 length = b.u16(at);
                    if (b.has(at + 2, length * 2)) {
                        r.name = QString::fromUtf16(
                            reinterpret_cast<const char16_t*>(file_.constData() + at + 2), length);
                    }
                } else {
                    r.id = n.name & 0xFFFF;
                }
                qint64 data = -1;
                if (n.target & kHigh) {
                    for (const DirEntry& language : directory(root + (n.target & ~kHigh))) {
                        if (!(language.target & kHigh)) {
                            data = root + language.target;
                            break;
                        }
                    }
                }
                if (data >= 0 && b.has(data, 16)) {
                    const qint64 offset = fileOffset(b.u32(data));
                    const qint64 size = b.u32(data + 4);
                    if (offset >= 0 && b.has(offset, size)) {
                        r.offset = offset;
                        r.size = size;
                    }
                }
                found.push_back(r);
            }
            break; // one directory per type
        }
        return found;
    };
    std::map<int, IconEntry> images; // the first image of each number counts
    for (const NamedResource& r : resourcesOfType(kRtIcon)) {
        if (!r.named && r.offset >= 0) {
            IconEntry e;
            e.offset = r.offset;
            e.size = r.size;
            images.emplace(static_cast<int>(r.id), e);
        }
    }
    for (const NamedResource& r : resourcesOfType(kRtVersion)) {
        if (r.offset >= 0) {
            versionOffset_ = r.offset;
            versionSize_ = r.size;
            break;
        }
    }
    std::vector<NamedResource> groups = resourcesOfType(kRtGroupIcon);
    sortAsEnumerated(groups);
    for (const NamedResource& g : groups) {
        addGroup(g.offset >= 0 ? QByteArrayView(file_).sliced(g.offset, g.size) : QByteArrayView(), images);
    }
}

// A 16-bit icon library: the NE resource table lists types, each with its resources at shifted
// file offsets. Anything in it that does not add up leaves the library without icons.
void IconContainer::readNe(qint64 header) {
    const Bytes b(file_);
    const qint64 table = header + b.u16(header + 0x24);
    if (!b.has(table, 2)) {
        return;
    }
    const int shift = b.u16(table);
    if (shift > 16) {
        return;
    }
    std::map<int, IconEntry> images;
    std::vector<NamedResource> groups;
    qint64 at = table + 2;
    while (true) {
        if (!b.has(at, 2)) {
            return;
        }
        const quint16 type = b.u16(at);
        if (type == 0) {
            break;
        }
        const qint64 count = b.u16(at + 2);
        at += 8;
        if (!b.has(at, count * 12)) {
            return;
        }
        for (qint64 i = 0; i < count; ++i, at += 12) {
            NamedResource r;
            const qint64 offset = qint64(b.u16(at)) << shift;
            const qint64 size = qint64(b.u16(at + 2)) << shift;
            const quint16 id = b.u16(at + 6);
            if (!b.has(offset, size)) {
                return;
            }
            r.offset = offset;
            r.size = size;
            r.named = (id & 0x8000) == 0;
            if (r.named) {
                const qint64 name = table + id;
                if (!b.has(name, 1) || !b.has(name + 1, b.u8(name))) {
                    return;
                }
                r.name = QString::fromLatin1(file_.constData() + name + 1, b.u8(name));
            } else {
                r.id = id & 0x7FFF;
            }
            if (type == (0x8000 | kRtIcon) && !r.named) {
                IconEntry e;
                e.offset = r.offset;
                e.size = r.size;
                images.emplace(static_cast<int>(r.id), e);
            } else if (type == (0x8000 | kRtGroupIcon)) {
                groups.push_back(r);
            }
        }
    }
    sortAsEnumerated(groups);
    for (const NamedResource& g : groups) {
        addGroup(QByteArrayView(file_).sliced(g.offset, g.size), images);
    }
}

// An icon file is one icon: its directory lists the images by offset and size.
void IconContainer::readIco() {
    const Bytes b(file_);
    const qint64 count = std::min<qint64>(b.u16(4), (b.size() - 6) / 16);
    std::vector<IconEntry> images;
    qint64 total = 0;
    for (qint64 i = 0; i < count; ++i) {
        const qint64 at = 6 + i * 16;
        IconEntry e;
        readEntryLook(b, at, e);
        e.size = b.u32(at + 8);
        e.offset = b.u32(at + 12);
        total += e.size;
        if (total > b.size()) {
            return; // images named over and over
        }
        if (b.has(e.offset, e.size)) {
            images.push_back(e);
        }
    }
    if (!images.empty()) {
        icons_.push_back(std::move(images));
    }
}

// VS_VERSIONINFO: a 6-byte header, the key "VS_VERSION_INFO" with its terminator, padding to
// four bytes, then VS_FIXEDFILEINFO, which starts with its signature.
QString IconContainer::fixedFileVersion() const {
    if (versionOffset_ < 0 || versionSize_ < 40 + 52) {
        return {};
    }
    const Bytes b(file_);
    const qint64 fixed = versionOffset_ + 40;
    if (!b.has(fixed, 52) || b.u32(fixed) != 0xFEEF04BDu) {
        return {};
    }
    const quint32 high = b.u32(fixed + 8), low = b.u32(fixed + 12);
    return QStringLiteral("%1.%2.%3.%4").arg(high >> 16).arg(high & 0xFFFF).arg(low >> 16).arg(low & 0xFFFF);
}

} // namespace lumeno::imaging::codecs
