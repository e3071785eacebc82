#pragma once

#include <QDialog>

#include <functional>

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace lumeno::update {

// "An update is available.": the new version, its release notes and a button handing the download
// address to `openAddress` (the browser in the program).
class UpdateDialog : public QDialog {
    Q_OBJECT
public:
    UpdateDialog(const QString& version, const QString& notes, std::function<void()> download,
                  QWidget* parent = nullptr);

    QLabel* Lbl_Header;
    QLabel* Lbl_Version;
    QLabel* Lbl_VersionValue;
    QLabel* Lbl_WhatsNew;
    QPlainTextEdit* Memo_Notes;
    QLabel* Lbl_Question;
    QPushButton* Btn_Download;
    QPushButton* Btn_No;
    QPushButton* Btn_Cancel;
};

} // namespace lumeno::update
