/*
 * Holds the one set of dialogs the program uses and implements it with Qt's message boxes and
 * standard dialogs. Callers reach it through Dialogs::current, which creates the Qt set on demand
 * unless install supplied another. The Dialogs methods defined here are fallbacks for sets with
 * fewer abilities: they ask a simpler question or decline. In the Qt set, yes/no questions pass
 * through questionBox, which builds the box, and answerOf, which reads the pressed button after
 * the box has closed.
 */
#include "Dialogs.h"

#include "QtDialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDialog>
#include <QFormLayout>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QScrollArea>
#include <QVBoxLayout>
#include <functional>
#include <vector>

namespace lumeno::core {

namespace {

// The context of this file's shown texts in the catalogues.
class Texts {
    Q_DECLARE_TR_FUNCTIONS(lumeno::core::Dialogs)
};

// A function-local static is created on first use, so it does not depend on the initialization
// order of other source files.
std::unique_ptr<Dialogs>& installed() {
    static std::unique_ptr<Dialogs> dialogs;
    return dialogs;
}

QString applicationTitle() {
    return QApplication::applicationDisplayName().isEmpty() ? QStringLiteral("Lumeno2")
                                                            : QApplication::applicationDisplayName();
}

} // namespace

// An empty holder, at the start or after install(nullptr), is filled with the Qt set here. The
// reference is valid only until the next install, which destroys the object behind it.
Dialogs& Dialogs::current() {
    auto& d = installed();
    if (!d) {
        d = std::make_unique<QtDialogs>();
    }
    return *d;
}

void Dialogs::install(std::unique_ptr<Dialogs> dialogs) {
    installed() = std::move(dialogs);
}

// Drops the informative text, the button words and the default and escape answers. A subclass
// whose askYesNo calls ask, as QtDialogs does, must override ask too, or the two would call each
// other without end.
Dialogs::Answer Dialogs::ask(QWidget* parent, const Question& question) {
    return askYesNo(parent, question.title, question.text);
}

// The name callback is ignored, so the returned name may not match the chosen filter.
QString Dialogs::saveFileNameFollowingFilter(QWidget* parent, const QString& title, const QString& fileName,
                                             const QString& filter, QString* selectedFilter,
                                             const NameForFilter&) {
    return saveFileName(parent, title, fileName, filter, selectedFilter);
}

bool Dialogs::printSetup(QWidget*, QPrinter&) {
    return false;
}

bool Dialogs::print(QWidget*, QPrinter&, bool) {
    return false;
}

QString Dialogs::chooseScanner(QWidget*, const QStringList&) {
    return {};
}

bool Dialogs::editScannerOptions(QWidget*, std::vector<ScannerOption>&) {
    return false;
}

void QtDialogs::showMessage(QWidget* parent, const QString& text) {
    QMessageBox::information(parent, applicationTitle(), text);
}

void QtDialogs::showError(QWidget* parent, const QString& text) {
    QMessageBox::critical(parent, applicationTitle(), text);
}

// Relies on the defaults of Question: Return answers Yes, Esc answers No and there is no Cancel
// button.
Dialogs::Answer QtDialogs::askYesNo(QWidget* parent, const QString& title, const QString& text) {
    Question question;
    question.title = title;
    question.text = text;
    return ask(parent, question);
}

Dialogs::Answer QtDialogs::ask(QWidget* parent, const Question& question) {
    const std::unique_ptr<QMessageBox> box = questionBox(parent, question);
    box->exec();
    return answerOf(*box);
}

// The box is returned without being shown; the caller owns it, runs it and passes it to answerOf.
// An empty title falls back to the application's, and empty button words keep Qt's own.
std::unique_ptr<QMessageBox> questionBox(QWidget* parent, const Dialogs::Question& question) {
    QMessageBox::StandardButtons buttons = QMessageBox::Yes | QMessageBox::No;
    if (question.offersCancel) {
        buttons |= QMessageBox::Cancel;
    }
    auto box = std::make_unique<QMessageBox>(QMessageBox::Question,
                                             question.title.isEmpty() ? applicationTitle() : question.title,
                                             question.text, buttons, parent);
    box->setObjectName(QStringLiteral("questionBox"));
    box->setInformativeText(question.informativeText);
    if (!question.yesText.isEmpty()) {
        box->button(QMessageBox::Yes)->setText(question.yesText);
    }
    if (!question.noText.isEmpty()) {
        box->button(QMessageBox::No)->setText(question.noText);
    }
    if (question.offersCancel && !question.cancelText.isEmpty()) {
        box->button(QMessageBox::Cancel)->setText(question.cancelText);
    }
    // Maps an answer to a button the box really has. Cancel without offersCancel becomes No, and
    // so does Ok, because naming an absent button would leave the default or Esc choice unset.
    const auto button = [&question](Dialogs::Answer answer) {
        if (answer == Dialogs::Answer::Cancel && question.offersCancel) {
            return QMessageBox::Cancel;
        }
        return answer == Dialogs::Answer::Yes ? QMessageBox::Yes : QMessageBox::No;
    };
    box->setDefaultButton(button(question.defaultAnswer));
    // Without this call Qt would choose the escape button by its own rules and escapeAnswer would
    // have no effect.
    box->setEscapeButton(button(question.escapeAnswer));
    return box;
}

// Call it after the box has run. No is also the result when no button was clicked, and Ok is not
// returned.
Dialogs::Answer answerOf(const QMessageBox& box) {
    // Closing the box by its window presses the button Esc presses.
    switch (box.standardButton(box.clickedButton())) {
    case QMessageBox::Yes:
        return Dialogs::Answer::Yes;
    case QMessageBox::Cancel:
        return Dialogs::Answer::Cancel;
    default:
        return Dialogs::Answer::No;
    }
}

QString QtDialogs::openFileName(QWidget* parent, const QString& title, const QString& folder,
                                const QString& filter, QString* selectedFilter) {
    return QFileDialog::getOpenFileName(parent, title, folder, filter, selectedFilter);
}

QStringList QtDialogs::openFileNames(QWidget* parent, const QString& title, const QString& folder,
                                     const QString& filter) {
    return QFileDialog::getOpenFileNames(parent, title, folder, filter);
}

QString QtDialogs::saveFileName(QWidget* parent, const QString& title, const QString& fileName,
                                const QString& filter, QString* selectedFilter) {
    return QFileDialog::getSaveFileName(parent, title, fileName, filter, selectedFilter);
}

// Builds its own QFileDialog because the static save function gives no access to the dialog while
// it is open, and the name has to change whenever a filter is picked. With a callback that swaps
// suffixes, "scan.png" becomes "scan.jpg" as soon as the JPEG filter is chosen.
QString QtDialogs::saveFileNameFollowingFilter(QWidget* parent, const QString& title, const QString& fileName,
                                               const QString& filter, QString* selectedFilter,
                                               const NameForFilter& nameForFilter) {
    const QFileInfo start(fileName);
    QFileDialog dialog(parent, title, fileName.isEmpty() ? QString() : start.absolutePath(), filter);
    dialog.setObjectName(QStringLiteral("saveFileDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // The starting filter and name are set before the signal is connected, so neither can trigger
    // nameForFilter and the proposed name appears as given.
    if (selectedFilter && !selectedFilter->isEmpty()) {
        dialog.selectNameFilter(*selectedFilter);
    }
    if (!fileName.isEmpty()) {
        dialog.selectFile(start.fileName());
    }
    // Capturing by reference is sound because exec returns before the dialog or the callback goes
    // out of scope.
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                     [&dialog, &nameForFilter](const QString& chosen) {
                         // The name being typed, as the dialog would return it now.
                         const QFileInfo typed(dialog.selectedFiles().value(0));
                         // With no name typed, the dialog may report the current folder, which
                         // must not be treated as a file name. Only the last part of the path is
                         // passed on, so the folder being browsed stays the same.
                         if (!typed.fileName().isEmpty() && !typed.isDir()) {
                             dialog.selectFile(nameForFilter(typed.fileName(), chosen));
                         }
                     });
    // Returning here leaves the caller's selectedFilter untouched on cancel.
    if (dialog.exec() != QDialog::Accepted) {
        return {};
    }
    if (selectedFilter) {
        *selectedFilter = dialog.selectedNameFilter();
    }
    return dialog.selectedFiles().value(0);
}

QString QtDialogs::folderName(QWidget* parent, const QString& title, const QString& folder) {
    return QFileDialog::getExistingDirectory(parent, title, folder);
}

std::optional<QFont> QtDialogs::chooseFont(QWidget* parent, const QFont& initial) {
    bool ok = false;
    // On cancel getFont hands back a usable font, so only the flag tells a choice from a refusal.
    const QFont font = QFontDialog::getFont(&ok, initial, parent);
    return ok ? std::optional<QFont>(font) : std::nullopt;
}

std::optional<QColor> QtDialogs::chooseColor(QWidget* parent, const QColor& initial) {
    // getColor reports a cancel as an invalid colour.
    const QColor c = QColorDialog::getColor(initial, parent);
    return c.isValid() ? std::optional<QColor>(c) : std::nullopt;
}

bool QtDialogs::printSetup(QWidget* parent, QPrinter& printer) {
    QPageSetupDialog dialog(&printer, parent);
    return dialog.exec() == QDialog::Accepted;
}

bool QtDialogs::print(QWidget* parent, QPrinter& printer, bool pageRange) {
    QPrintDialog dialog(&printer, parent);
    // Starts from the dialog's own options and overrides just these three: the page range follows
    // the caller, while printing a selection or the current page is not offered.
    QAbstractPrintDialog::PrintDialogOptions options = dialog.options();
    options.setFlag(QAbstractPrintDialog::PrintPageRange, pageRange);
    options.setFlag(QAbstractPrintDialog::PrintSelection, false);
    options.setFlag(QAbstractPrintDialog::PrintCurrentPage, false);
    dialog.setOptions(options);
    return dialog.exec() == QDialog::Accepted;
}

QString QtDialogs::chooseScanner(QWidget* parent, const QStringList& devices) {
    bool ok = false;
    // The first device is preselected and free text is not allowed. Cancelling can still return a
    // device name, so the flag decides.
    const QString device = QInputDialog::getItem(parent, Texts::tr("Select source"), Texts::tr("Scanner"),
                                                 devices, 0, false, &ok);
    return ok ? device : QString();
}

// Builds one form row for each option, in list order, with an editor suited to its kind. Each row
// also adds a closure that copies the editor's value back, and these run only after OK, so
// cancelling leaves `options` unchanged.
bool QtDialogs::editScannerOptions(QWidget* parent, std::vector<ScannerOption>& options) {
    QDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("scannerOptionsDialog"));
    dialog.setWindowTitle(Texts::tr("Scanner options"));
    auto* fields = new QWidget;
    auto* form = new QFormLayout(fields);
    std::vector<std::function<void()>> readBack;
    // The closures keep references to the vector's elements, so the loop variable must be a
    // reference and the vector must not grow or shrink before they have run.
    for (ScannerOption& option : options) {
        switch (option.kind) {
        case ScannerOption::Kind::Switch: {
            auto* box = new QCheckBox;
            box->setChecked(option.value.toBool());
            form->addRow(option.title, box);
            readBack.emplace_back([box, &option] { option.value = box->isChecked(); });
            break;
        }
        case ScannerOption::Kind::Number: {
            auto* box = new QDoubleSpinBox;
            // Decimals and range come before the value, because the box clamps and rounds what it
            // is given: 300 set under Qt's default maximum of 99.99 would become 99.99.
            box->setDecimals(option.decimals);
            box->setRange(option.minimum, option.maximum);
            box->setValue(option.value.toDouble());
            form->addRow(option.title, box);
            readBack.emplace_back([box, &option] { option.value = box->value(); });
            break;
        }
        case ScannerOption::Kind::Choice: {
            auto* box = new QComboBox;
            box->addItems(option.choices);
            // A value missing from the choices matches nothing and leaves the first entry
            // selected, which OK then stores.
            box->setCurrentText(option.value.toString());
            form->addRow(option.title, box);
            readBack.emplace_back([box, &option] { option.value = box->currentText(); });
            break;
        }
        case ScannerOption::Kind::Text: {
            auto* edit = new QLineEdit(option.value.toString());
            form->addRow(option.title, edit);
            readBack.emplace_back([edit, &option] { option.value = edit->text(); });
            break;
        }
        }
    }
    // The scroll area takes ownership of `fields`, and the dialog's layout gives the scroll area
    // and buttons to the dialog, so all of them are freed with it. Scrolling keeps a long list of
    // options within reach.
    auto* scroll = new QScrollArea;
    scroll->setWidget(fields);
    scroll->setWidgetResizable(true);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(scroll);
    layout->addWidget(buttons);
    dialog.resize(480, 520);
    if (dialog.exec() != QDialog::Accepted) {
        return false;
    }
    // The editors still exist here, since the dialog is destroyed only when the function returns.
    for (const auto& read : readBack) {
        read();
    }
    return true;
}

} // namespace lumeno::core
