#pragma once

#include <QString>
#include <QStringList>

namespace lumeno::imaging {

// The families of [Formats] in the registry file; each value is the number stored there.
enum class FormatKind : int {
    Unknown = -1,
    Raster = 0,
    Fallback = 1,
    Vector = 2,
    IconLibrary = 3,
    CameraRaw = 4,
    Media = 10,
    Document = 11,
};

inline constexpr const char* kRegistryFileName = "lqformats.ini";

// The extension → format kind table of `lqformats.ini`, opened by its bare name relative to the
// current folder (the program folder when started normally).
class FormatRegistry {
public:
    explicit FormatRegistry(const QString& fileName = QString::fromLatin1(kRegistryFileName));

    // The kind for an upper-case extension key such as ".JPG"; Unknown when unlisted or when the
    // stored value is not a kind the program handles.
    FormatKind kindFor(const QString& extensionKey) const;

    // The registered keys in file order.
    const QStringList& extensions() const { return keys_; }

private:
    QString fileName_;
    QStringList keys_;
    QList<FormatKind> kinds_;
};

} // namespace lumeno::imaging
