#pragma once

#include <QObject>
#include <QString>
#include <functional>

namespace lumeno::batch {

class ConverterPage;
class OrganizePage;
class RenamePage;
class SidePanel;

// Ties the batch window's controls to the settings file: fills them from it and writes each key
// the moment its control changes (the converter and organise options when their OK is
// pressed). Nothing is written while the controls are being filled.
class SettingsBinding : public QObject {
    Q_OBJECT
public:
    struct Controls {
        SidePanel* side;
        RenamePage* rename;
        ConverterPage* converter;
        OrganizePage* organize;
    };

    // `settingsFile` names the file on every read and write.
    SettingsBinding(Controls controls, std::function<QString()> settingsFile);

    // Fills the mode, rename, resize, output format and organise controls; `picturesFolder`
    // (with its trailing separator) is the organise input folder's default.
    void load(const QString& picturesFolder);
    // Fills the watermark controls.
    void loadWatermark();
    // Whether the controls are being filled.
    bool loading() const { return loading_; }

private:
    void writeInteger(const QString& key, int value);
    void writeString(const QString& key, const QString& value);
    void saveConverterSettings();
    void saveOrganizeSettings();

    Controls controls_;
    std::function<QString()> settingsFile_;
    bool loading_ = false;
};

} // namespace lumeno::batch
