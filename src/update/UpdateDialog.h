#pragma once

#include <QDialog>
#include <functional>

namespace lumeno::update {

// "An update is available.": the new version, its release notes and a button handing the download
// address to `openAddress` (the browser in the program).
class UpdateDialog : public QDialog {
    Q_OBJECT
public:
    UpdateDialog(const QString& version, const QString& notes, std::function<void()> download,
                 QWidget* parent = nullptr);
};

} // namespace lumeno::update
