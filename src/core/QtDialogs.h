#pragma once

#include "Dialogs.h"

#include <memory>

class QMessageBox;

namespace lumeno::core {

// The dialogs a person answers.
class QtDialogs final : public Dialogs {
public:
    void showMessage(QWidget* parent, const QString& text) override;
    void showError(QWidget* parent, const QString& text) override;
    Answer askYesNo(QWidget* parent, const QString& title, const QString& text) override;
    Answer ask(QWidget* parent, const Question& question) override;
    QString openFileName(QWidget* parent, const QString& title, const QString& folder, const QString& filter,
                         QString* selectedFilter) override;
    QStringList openFileNames(QWidget* parent, const QString& title, const QString& folder,
                              const QString& filter) override;
    QString saveFileName(QWidget* parent, const QString& title, const QString& fileName,
                         const QString& filter, QString* selectedFilter) override;
    QString saveFileNameFollowingFilter(QWidget* parent, const QString& title, const QString& fileName,
                                        const QString& filter, QString* selectedFilter,
                                        const NameForFilter& nameForFilter) override;
    QString folderName(QWidget* parent, const QString& title, const QString& folder) override;
    std::optional<QFont> chooseFont(QWidget* parent, const QFont& initial) override;
    std::optional<QColor> chooseColor(QWidget* parent, const QColor& initial) override;
    bool printSetup(QWidget* parent, QPrinter& printer) override;
    bool print(QWidget* parent, QPrinter& printer, bool pageRange) override;
    QString chooseScanner(QWidget* parent, const QStringList& devices) override;
    bool editScannerOptions(QWidget* parent, std::vector<ScannerOption>& options) override;
};

// The message box a question is shown in, not yet shown; the tests' scripted dialogs press keys
// on the same box.
std::unique_ptr<QMessageBox> questionBox(QWidget* parent, const Dialogs::Question& question);
// The answer of a box that has closed: Yes only when its Yes button was pressed.
Dialogs::Answer answerOf(const QMessageBox& box);

} // namespace lumeno::core
