#pragma once

#include <QByteArray>
#include <QString>

namespace lumeno::shell {

// The main window's size and place between runs, in the settings file's [Settings] section:
// "WindowGeometry" (QWidget::saveGeometry of the normal, not maximised, window, in base 64) and
// "WindowMaximized". Nothing stored: the first start's size, centred.
struct WindowPlacement {
    QByteArray geometry;
    bool maximised = false;
};

WindowPlacement readWindowPlacement(const QString& cfgFile);
// Throws UserError when the settings file cannot be written.
void writeWindowPlacement(const QString& cfgFile, const WindowPlacement& placement);

} // namespace lumeno::shell
