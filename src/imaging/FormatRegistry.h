#pragma once

#include <QString>
#include <QStringList>

namespace lumeno::imaging {

// Values stored in [Formats] of the registry file.
enum FormatKind : int {
    fkUnknown = -1,
    fkRaster = 0,
    fkFallback = 1,
    fkVector = 2,
    fkIconLibrary = 3,
    fkCameraRaw = 4,
    fkMedia = 10,
    fkDocument = 11,
};

inline constexpr const char* kRegistryFileName = "lqformats.ini";

// The extension → format kind table of `lqformats.ini`, opened by its bare name relative to the
// current folder (the program folder when started normally).
class FormatRegistry {
public:
    explicit FormatRegistry(const QString& fileName = QString::fromLatin1(kRegistryFileName));

    // The kind for an upper-case extension key such as ".JPG"; fkUnknown when unlisted or when the
    // stored value is not a kind the program handles.
    int kindFor(const QString& extensionKey) const;

    // The registered keys in file order.
    const QStringList& extensions() const { return keys_; }

private:
    QString fileName_;
    QStringList keys_;
    QList<int> kinds_;
};

} // namespace lumeno::imaging
