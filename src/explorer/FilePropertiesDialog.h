#pragma once

#include <QDialog>

namespace lumeno::explorer {

// The file's properties in a small window of its own: name, folder, size, type, dates and
// permissions.
class FilePropertiesDialog : public QDialog {
    Q_OBJECT
public:
    explicit FilePropertiesDialog(const QString& path, QWidget* parent = nullptr);
};

// Opens the properties window of `path` and returns at once (the window frees itself).
FilePropertiesDialog* showFileProperties(const QString& path, QWidget* parent = nullptr);

} // namespace lumeno::explorer
