#pragma once

#include "core/Dialogs.h"

#include <QStringList>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

namespace lumeno::test {

// Answers dialogs from queues and records every question, so tests can drive modal paths.
class ScriptedDialogs final : public core::Dialogs {
public:
    struct Record {
        QStringList messages;                       // showMessage and showError texts, in order
        QStringList questions;                      // askYesNo and ask texts
        std::vector<core::Dialogs::Question> asked; // every question in full, in order
        QStringList fileDialogs;                    // titles of file and folder dialogs
        QStringList printDialogs;              // "print" or "print setup" (with " with page range"), in order
        std::vector<QStringList> scannerLists; // the devices each scanner selection offered
        std::vector<std::vector<core::ScannerOption>> scannerOptions; // what each option dialog showed
    };

    // Installs a fresh scripted instance and returns it (owned by Dialogs).
    static ScriptedDialogs& install();

    std::deque<Answer> answers; // for askYesNo and ask (Cancel too where offered); No when empty
    // For questions, before `answers`: a key (Return, Escape) pressed on the real question box,
    // which answers as that box does. A plain askYesNo is the toolkit's question box, whose
    // default button is Yes.
    std::deque<Qt::Key> questionKeys;
    std::deque<QString> fileAnswers; // for open/save/folder dialogs; cancel when empty
    std::deque<QStringList> multiFileAnswers;
    // For the print and printer set-up dialogs: each answer may change the printer as a person
    // would in the dialog and says whether it was confirmed; cancel when empty.
    std::deque<std::function<bool(QPrinter&)>> printAnswers;
    // For the scanner selection: the device chosen; cancel when empty.
    std::deque<QString> scannerAnswers;
    // For the scanner option dialog: each may edit the options and says whether it was
    // confirmed; cancel when empty.
    std::deque<std::function<bool(std::vector<core::ScannerOption>&)>> scannerOptionAnswers;
    std::shared_ptr<Record> record = std::make_shared<Record>();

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
    QString folderName(QWidget* parent, const QString& title, const QString& folder) override;
    std::optional<QFont> chooseFont(QWidget* parent, const QFont& initial) override;
    std::optional<QColor> chooseColor(QWidget* parent, const QColor& initial) override;
    bool printSetup(QWidget* parent, QPrinter& printer) override;
    bool print(QWidget* parent, QPrinter& printer, bool pageRange) override;
    QString chooseScanner(QWidget* parent, const QStringList& devices) override;
    bool editScannerOptions(QWidget* parent, std::vector<core::ScannerOption>& options) override;

private:
    QString nextFile(const QString& title);
    bool nextPrintAnswer(QPrinter& printer);
};

} // namespace lumeno::test
