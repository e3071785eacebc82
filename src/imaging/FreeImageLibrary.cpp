#include "FreeImageLibrary.h"

#include "DecodeError.h"
#include "FileBytes.h"
#include "PictureLimits.h"
#include "core/DynamicLibrary.h"

#include <FreeImage.h>
#include <QCoreApplication>
#include <QFile>
#include <cstring>
#include <memory>

namespace lumeno::imaging {

namespace {

// The context of this file's shown texts in the catalogues.
class Texts {
    Q_DECLARE_TR_FUNCTIONS(lumeno::imaging::FreeImageLibrary)
};

// The Linux build has no working …U (wide-character) entry points; the 8-bit ones take the
// file system's encoding.
struct Binding {
    core::DynamicLibrary library;
    FREE_IMAGE_FORMAT (*GetFileType)(const char*, int) = nullptr;
    FIBITMAP* (*Load)(FREE_IMAGE_FORMAT, const char*, int) = nullptr;
    void (*Unload)(FIBITMAP*) = nullptr;
    unsigned (*GetBPP)(FIBITMAP*) = nullptr;
    unsigned (*GetWidth)(FIBITMAP*) = nullptr;
    unsigned (*GetHeight)(FIBITMAP*) = nullptr;
    unsigned (*GetPitch)(FIBITMAP*) = nullptr;
    BYTE* (*GetBits)(FIBITMAP*) = nullptr;
    FIBITMAP* (*ConvertTo32Bits)(FIBITMAP*) = nullptr;
    FREE_IMAGE_TYPE (*GetImageType)(FIBITMAP*) = nullptr;
    FIBITMAP* (*ToneMapping)(FIBITMAP*, FREE_IMAGE_TMO, double, double) = nullptr;
    // Optional (3.16 and later): whether a format can read its header without the pixels.
    BOOL (*SupportsNoPixels)(FREE_IMAGE_FORMAT) = nullptr;

    bool bindAll() {
        // Bound outside the chain with its result ignored: a library without this entry stays
        // usable, and reserveFromHeader tests the pointer before calling it.
        library.bind(SupportsNoPixels, "FreeImage_FIFSupportsNoPixels");
        return library.bind(GetFileType, "FreeImage_GetFileType") && library.bind(Load, "FreeImage_Load") &&
               library.bind(Unload, "FreeImage_Unload") && library.bind(GetBPP, "FreeImage_GetBPP") &&
               library.bind(GetWidth, "FreeImage_GetWidth") &&
               library.bind(GetHeight, "FreeImage_GetHeight") &&
               library.bind(GetPitch, "FreeImage_GetPitch") && library.bind(GetBits, "FreeImage_GetBits") &&
               library.bind(ConvertTo32Bits, "FreeImage_ConvertTo32Bits") &&
               library.bind(GetImageType, "FreeImage_GetImageType") &&
               library.bind(ToneMapping, "FreeImage_ToneMapping");
    }
};

core::LazyLibrary<Binding>& library() {
    // Built on the first call and shared from then on, so setLibraryName and decode act on the
    // same instance.
    static core::LazyLibrary<Binding> lib(QStringLiteral("libfreeimage.so.3"));
    return lib;
}

Binding* loaded() {
    return library().get();
}

struct Unloader {
    // The deleter carries the binding because the release function is reached through its pointer
    // table.
    Binding* fi;
    void operator()(FIBITMAP* bitmap) const {
        if (bitmap) {
            fi->Unload(bitmap);
        }
    }
};
using BitmapPtr = std::unique_ptr<FIBITMAP, Unloader>;

// Consulted by detectFormat only when the content gave no answer. The comparisons are upper-case
// because extensionKey returns upper case, so "scan.tga" matches .TGA.
int formatByExtension(const QString& fileName) {
    const QString ext = extensionKey(fileName);
    if (ext == QLatin1String(".TGA") || ext == QLatin1String(".TARGA")) {
        return FIF_TARGA;
    }
    if (ext == QLatin1String(".MNG")) {
        return FIF_MNG;
    }
    if (ext == QLatin1String(".PCD")) {
        return FIF_PCD;
    }
    if (ext == QLatin1String(".WBMP")) {
        return FIF_WBMP;
    }
    if (ext == QLatin1String(".CUT")) {
        return FIF_CUT;
    }
    return FIF_UNKNOWN;
}

// Rows are stored bottom-up in B, G, R, A order, the picture's own byte order.
QImage copyBottomUp(Binding* fi, FIBITMAP* bitmap) {
    // The bitmap must have 32 bits per pixel, since each row copies width × 4 bytes.
    const unsigned width = fi->GetWidth(bitmap);
    const unsigned height = fi->GetHeight(bitmap);
    QImage picture = allocatePicture(width, height, "FreeImage");
    const BYTE* bits = fi->GetBits(bitmap);
    const unsigned pitch = fi->GetPitch(bitmap);
    for (unsigned y = 0; y < height; ++y) {
        std::memcpy(picture.scanLine(static_cast<int>(height - 1 - y)),
                    bits + static_cast<std::size_t>(y) * pitch, static_cast<std::size_t>(width) * 4);
    }
    return picture;
}

// The library allocates as it decodes; where the format allows, its header alone tells the size,
// so a file that claims more than it may have is refused before any pixel memory is taken.
void reserveFromHeader(Binding* fi, FREE_IMAGE_FORMAT format, const QString& fileName) {
    constexpr int kLoadNoPixels = 0x8000;
    if (!fi->SupportsNoPixels || !fi->SupportsNoPixels(format)) {
        return;
    }
    // The encoded name is a temporary that lives until the call has returned, so its pointer stays
    // valid for the library.
    const BitmapPtr header(fi->Load(format, QFile::encodeName(fileName).constData(), kLoadNoPixels),
                           Unloader{fi});
    // A header that fails to load is no error here; the full load in decode reports the failure.
    if (header) {
        reservePictureMemory(fi->GetWidth(header.get()), fi->GetHeight(header.get()), "FreeImage");
    }
}

} // namespace

void FreeImageLibrary::setLibraryName(const QString& fileName) {
    library().setName(fileName);
}

QString FreeImageLibrary::libraryName() {
    return library().name();
}

bool FreeImageLibrary::available() {
    return loaded() != nullptr;
}

int FreeImageLibrary::detectFormat(const QString& fileName) {
    Binding* fi = loaded();
    if (!fi) {
        return FIF_UNKNOWN;
    }
    const int byContent = fi->GetFileType(QFile::encodeName(fileName).constData(), 0);
    // Content outranks the extension: a PNG named photo.tga is opened as PNG.
    return byContent != FIF_UNKNOWN ? byContent : formatByExtension(fileName);
}

FallbackPicture FreeImageLibrary::decode(const QString& fileName) {
    Binding* fi = loaded();
    if (!fi) {
        throw DecodeError(Texts::tr("FreeImage library not found"));
    }
    const int format = detectFormat(fileName);
    if (format == FIF_UNKNOWN) {
        throw DecodeError(
            Texts::tr("The file \"%1\" cannot be displayed because does not recognise the file type.")
                .arg(fileName));
    }
    reserveFromHeader(fi, static_cast<FREE_IMAGE_FORMAT>(format), fileName);
    BitmapPtr bitmap(
        fi->Load(static_cast<FREE_IMAGE_FORMAT>(format), QFile::encodeName(fileName).constData(), 0),
        Unloader{fi});
    if (!bitmap) {
        throw DecodeError(Texts::tr("The file \"%1\" cannot be decoded.").arg(fileName));
    }
    checkPictureSize(fi->GetWidth(bitmap.get()), fi->GetHeight(bitmap.get()), "FreeImage");
    FallbackPicture result;
    if (fi->GetImageType(bitmap.get()) == FIT_BITMAP && fi->GetBPP(bitmap.get()) == 32) {
        result.picture = copyBottomUp(fi, bitmap.get());
        result.wasTrueColourWithAlpha = true;
        return result;
    }
    // Other depths (palette, grey, 16/24 bits, high dynamic range) go through the library's own
    // conversion, as the system bitmap route did.
    BitmapPtr standard(nullptr, Unloader{fi});
    if (fi->GetImageType(bitmap.get()) != FIT_BITMAP) {
        standard.reset(fi->ToneMapping(bitmap.get(), FITMO_DRAGO03, 0, 0));
    }
    BitmapPtr converted(fi->ConvertTo32Bits(standard ? standard.get() : bitmap.get()), Unloader{fi});
    if (!converted) {
        throw DecodeError(Texts::tr("The file \"%1\" cannot be decoded.").arg(fileName));
    }
    result.picture = copyBottomUp(fi, converted.get());
    // A picture without alpha is opaque, whatever the conversion left in the fourth byte.
    for (int y = 0; y < result.picture.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(result.picture.scanLine(y));
        for (int x = 0; x < result.picture.width(); ++x) {
            line[x] |= 0xFF000000u;
        }
    }
    return result;
}

} // namespace lumeno::imaging
