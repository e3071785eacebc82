/*
 * Replaces modal dialogs with scripted answers. A question, file, print or scanner dialog is first
 * noted in `record`, then the front entry of the matching queue is taken off and becomes the
 * answer. An empty queue answers as a cancelled dialog would, so a dialog the test did not expect
 * cannot block it. Queues must be filled before the code under test opens the dialog.
 */
#include "ScriptedDialogs.h"

#include "core/QtDialogs.h"

#include <QMessageBox>
#include <QTest>

namespace lumeno::test {

ScriptedDialogs& ScriptedDialogs::install() {
    auto dialogs = std::make_unique<ScriptedDialogs>();
    // Taken before the pointer is moved away; the object itself stays at the same address.
    ScriptedDialogs& ref = *dialogs;
    core::Dialogs::install(std::move(dialogs));
    return ref;
}

void ScriptedDialogs::showMessage(QWidget*, const QString& text) {
    record->messages << text;
}

void ScriptedDialogs::showError(QWidget*, const QString& text) {
    record->messages << text;
}

core::Dialogs::Answer ScriptedDialogs::askYesNo(QWidget* parent, const QString& title, const QString& text) {
    // Only title and text are filled in. Going through ask() puts plain yes/no questions into the
    // same record and the same queues as the others.
    Question question;
    question.title = title;
    question.text = text;
    return ask(parent, question);
}

core::Dialogs::Answer ScriptedDialogs::ask(QWidget* parent, const Question& question) {
    record->questions << question.text;
    record->asked.push_back(question);
    // A queued key goes first and leaves `answers` untouched, so a test may fill both queues.
    if (!questionKeys.empty()) {
        const Qt::Key key = questionKeys.front();
        questionKeys.pop_front();
        // The box the program shows, shown without its own event loop: the key reaches it as a
        // person's would, and a box the key did not close has no answer yet, which is No.
        const std::unique_ptr<QMessageBox> box = core::questionBox(parent, question);
        box->show();
        QTest::keyClick(box.get(), key);
        // Read straight after the key: a box that is still visible was not answered by it.
        const bool closed = !box->isVisible();
        return closed ? core::answerOf(*box) : Answer::No;
    }
    if (answers.empty()) {
        return Answer::No;
    }
    const Answer a = answers.front();
    answers.pop_front();
    return a;
}

QString ScriptedDialogs::nextFile(const QString& title) {
    // Open, save and folder dialogs share one queue, so their answers must be queued in the order
    // the dialogs appear. The title is noted even when the answer is a cancel.
    record->fileDialogs << title;
    if (fileAnswers.empty()) {
        return {};
    }
    QString f = fileAnswers.front();
    fileAnswers.pop_front();
    return f;
}

QString ScriptedDialogs::openFileName(QWidget*, const QString& title, const QString&, const QString&,
                                      QString*) {
    return nextFile(title);
}

QStringList ScriptedDialogs::openFileNames(QWidget*, const QString& title, const QString&, const QString&) {
    // Notes its title in the same list as the single-file dialogs but draws from its own queue.
    record->fileDialogs << title;
    if (multiFileAnswers.empty()) {
        return {};
    }
    QStringList f = multiFileAnswers.front();
    multiFileAnswers.pop_front();
    return f;
}

QString ScriptedDialogs::saveFileName(QWidget*, const QString& title, const QString&, const QString&,
                                      QString*) {
    return nextFile(title);
}

QString ScriptedDialogs::folderName(QWidget*, const QString& title, const QString&) {
    return nextFile(title);
}

// Fonts and colours cannot be scripted: the choice is always cancelled and nothing is recorded.
std::optional<QFont> ScriptedDialogs::chooseFont(QWidget*, const QFont&) {
    return std::nullopt;
}

std::optional<QColor> ScriptedDialogs::chooseColor(QWidget*, const QColor&) {
    return std::nullopt;
}

bool ScriptedDialogs::nextPrintAnswer(QPrinter& printer) {
    if (printAnswers.empty()) {
        return false;
    }
    const auto answer = printAnswers.front();
    // Taken off the queue before it runs, so an answer that leads to another print dialog finds
    // the next entry in front.
    printAnswers.pop_front();
    return answer(printer);
}

bool ScriptedDialogs::printSetup(QWidget*, QPrinter& printer) {
    record->printDialogs << QStringLiteral("print setup");
    return nextPrintAnswer(printer);
}

bool ScriptedDialogs::print(QWidget*, QPrinter& printer, bool pageRange) {
    record->printDialogs << (pageRange ? QStringLiteral("print with page range") : QStringLiteral("print"));
    return nextPrintAnswer(printer);
}

QString ScriptedDialogs::chooseScanner(QWidget*, const QStringList& devices) {
    record->scannerLists.push_back(devices);
    if (scannerAnswers.empty()) {
        return {};
    }
    QString answer = scannerAnswers.front();
    scannerAnswers.pop_front();
    return answer;
}

bool ScriptedDialogs::editScannerOptions(QWidget*, std::vector<core::ScannerOption>& options) {
    // Copied before the answer edits the options, so the record keeps what the dialog was offered.
    record->scannerOptions.push_back(options);
    if (scannerOptionAnswers.empty()) {
        return false;
    }
    const auto answer = scannerOptionAnswers.front();
    scannerOptionAnswers.pop_front();
    return answer(options);
}

} // namespace lumeno::test
