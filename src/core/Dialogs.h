#pragma once

#include "ScannerOption.h"

#include <QColor>
#include <QFont>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QPrinter;
class QWidget;

namespace lumeno::core {

// Every message box and standard dialog of the program goes through this interface, so tests can
// answer modal questions from a script instead of a person.
class Dialogs {
public:
    enum class Answer { Yes, No, Ok, Cancel };

    virtual ~Dialogs() = default;

    virtual void showMessage(QWidget* parent, const QString& text) = 0;
    virtual void showError(QWidget* parent, const QString& text) = 0;
    virtual Answer askYesNo(QWidget* parent, const QString& title, const QString& text) = 0;

    // A Yes/No question with the question icon: the caption, the text, a smaller informative text
    // below it (none when empty), and what Return (the default button) and Esc answer.
    struct Question {
        QString title;
        QString text;
        QString informativeText;
        Answer defaultAnswer = Answer::Yes;
        Answer escapeAnswer = Answer::No;
        // A third answer, Cancel, beside Yes and No (a question such as save, discard or stay).
        bool offersCancel = false;
        // The buttons' words when the toolkit's Yes and No would not say what they do.
        QString yesText;
        QString noText;
        QString cancelText;
    };
    // Dialogs that know only plain questions ask the title and text (and never answer Cancel).
    virtual Answer ask(QWidget* parent, const Question& question);

    // Empty result (or list) when the user cancels. `selectedFilter` is in/out where given.
    virtual QString openFileName(QWidget* parent, const QString& title, const QString& folder,
                                 const QString& filter, QString* selectedFilter = nullptr) = 0;
    virtual QStringList openFileNames(QWidget* parent, const QString& title, const QString& folder,
                                      const QString& filter) = 0;
    virtual QString saveFileName(QWidget* parent, const QString& title, const QString& fileName,
                                 const QString& filter, QString* selectedFilter = nullptr) = 0;
    // A save dialog whose name follows the filter the user picks: on each choice the name in
    // the dialog becomes `nameForFilter(name, filter)`. Dialogs that cannot follow the choice
    // show saveFileName.
    using NameForFilter = std::function<QString(const QString& name, const QString& filter)>;
    virtual QString saveFileNameFollowingFilter(QWidget* parent, const QString& title,
                                                const QString& fileName, const QString& filter,
                                                QString* selectedFilter, const NameForFilter& nameForFilter);
    virtual QString folderName(QWidget* parent, const QString& title, const QString& folder) = 0;
    virtual std::optional<QFont> chooseFont(QWidget* parent, const QFont& initial) = 0;
    virtual std::optional<QColor> chooseColor(QWidget* parent, const QColor& initial) = 0;
    // The system's printer set-up and print dialogs, working on `printer`; true when the user
    // confirms. `pageRange` offers the choice of a page range. Dialogs that do not know printing
    // decline.
    virtual bool printSetup(QWidget* parent, QPrinter& printer);
    virtual bool print(QWidget* parent, QPrinter& printer, bool pageRange);
    // The scanner selection: one of `devices`, empty when the user cancels. Dialogs that do not
    // know scanners decline.
    virtual QString chooseScanner(QWidget* parent, const QStringList& devices);
    // The scanner's settings shown for editing before a scan; true when the user confirms, with
    // `options` holding the edited values.
    virtual bool editScannerOptions(QWidget* parent, std::vector<ScannerOption>& options);

    // The dialogs in use; the real Qt ones unless a test installed others.
    static Dialogs& current();
    // Installs `dialogs` (nullptr restores the real ones).
    static void install(std::unique_ptr<Dialogs> dialogs);
};

// Shorthands for the common calls.
inline void showMessage(const QString& text, QWidget* parent = nullptr) {
    Dialogs::current().showMessage(parent, text);
}

} // namespace lumeno::core
