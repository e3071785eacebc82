#pragma once

#include <QWidget>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QRadioButton;

namespace lumeno::controls {
class FlatButton;
class TitledPanel;
} // namespace lumeno::controls

namespace lumeno::batch {

// The batch modes; each number is the mode option's tag and the value stored as BatchMode.
enum class BatchMode { RenameFiles = 1, RenameFolder = 2, Organize = 3, Plugins = 4, Conversion = 5 };

// The page buttons' tags.
inline constexpr int kFileListPageTag = 100;
inline constexpr int kRenamePageTag = 101;
inline constexpr int kConverterPageTag = 102;
inline constexpr int kOrganizePageTag = 103;

// The batch window's left panel: the mode, the output format with its options and whether to
// skip pictures that cannot be read, the buttons that open the option pages and the output
// folder; and the run bar with the progress bar, Start and Cancel, which the window places
// where it stays in view.
class SidePanel : public QWidget {
    Q_OBJECT
public:
    explicit SidePanel(QWidget* parent);

    BatchMode mode() const;
    void setMode(int tag);
    void setPluginCaptions(const QStringList& captions);
    // The entry chosen in the "Plugins:" list; -1 when none.
    int pluginIndex() const;

    int outputFormat() const;
    void setOutputFormat(int index);

    // Whether a conversion goes on past pictures it cannot read.
    bool skipUnreadable() const;
    void setSkipUnreadable(bool skip);

    QString outputFolder() const;
    void setOutputFolder(const QString& folder);

    void setProgressRange(int most);
    void setProgress(int done);
    // While a conversion runs Start is disabled and Cancel enabled.
    void setRunning(bool running);
    void setCancelEnabled(bool enabled);

    // The progress bar with Start and Cancel below it; a widget of its own, not in the panel's
    // layout, so the window can keep it in view while the options scroll.
    QWidget* runBar() const { return runBar_; }

signals:
    void modeChosen(int tag);
    void outputFormatChanged(int index);
    void skipUnreadableChanged(bool skip);
    void formatOptionsRequested();
    void pageRequested(int tag);
    void startRequested();
    void cancelRequested();

private:
    void browseOutputFolder();

    controls::TitledPanel* modePanel_;
    QRadioButton* conversionMode_;
    QRadioButton* renameFilesMode_;
    QRadioButton* renameFolderMode_;
    QRadioButton* organizeMode_;
    QRadioButton* pluginsMode_;
    QComboBox* pluginBox_;
    controls::TitledPanel* conversionPanel_;
    QLabel* outputFormatLabel_;
    QComboBox* outputFormatBox_;
    controls::FlatButton* formatOptionsButton_;
    QCheckBox* skipUnreadableBox_;
    controls::FlatButton* converterPageButton_;
    controls::FlatButton* renamePageButton_;
    controls::FlatButton* organizePageButton_;
    QLabel* outputFolderLabel_;
    QLineEdit* outputFolderEdit_;
    controls::FlatButton* browseOutputFolderButton_;
    QWidget* runBar_;
    QProgressBar* progressBar_;
    controls::FlatButton* startButton_;
    controls::FlatButton* cancelButton_;
};

} // namespace lumeno::batch
