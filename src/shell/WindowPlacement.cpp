/*
 * Keeps the window's placement in the settings file as text: the geometry bytes go through base 64
 * both ways, and the maximised flag is stored beside them.
 */
#include "WindowPlacement.h"

#include "core/IniFile.h"

namespace lumeno::shell {

namespace {

const QString kSection = QStringLiteral("Settings");
const QString kGeometry = QStringLiteral("WindowGeometry");
const QString kMaximised = QStringLiteral("WindowMaximized");

} // namespace

WindowPlacement readWindowPlacement(const QString& cfgFile) {
    const core::IniFile cfg(cfgFile);
    WindowPlacement placement;
    // With no stored key the text is empty and decodes to an empty array, which WindowChrome takes
    // as a reason to centre the window.
    placement.geometry = QByteArray::fromBase64(cfg.readString(kSection, kGeometry, QString()).toLatin1());
    placement.maximised = cfg.readBool(kSection, kMaximised, false);
    return placement;
}

void writeWindowPlacement(const QString& cfgFile, const WindowPlacement& placement) {
    core::IniFile cfg(cfgFile);
    cfg.writeString(kSection, kGeometry, QString::fromLatin1(placement.geometry.toBase64()));
    cfg.writeBool(kSection, kMaximised, placement.maximised);
    cfg.save();
}

} // namespace lumeno::shell
