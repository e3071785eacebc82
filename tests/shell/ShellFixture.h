#pragma once

#include "controls/Command.h"
#include "core/AppState.h"
#include "shell/MainWindow.h"
#include "support/ScriptedDialogs.h"
#include "support/TestFixtures.h"

#include <QDir>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>
#include <memory>

namespace lumeno::test {

// Replaces the main window's commands that reach other parts (and its address opener) by
// recorders, so a test sees where each command went; the commands in `keep` still run.
inline void recordCommands(shell::MainWindow& window, QStringList& calls,
                           std::initializer_list<controls::Command> keep = {}) {
    using controls::Command;
    const std::pair<Command, const char*> recorded[] = {
        {Command::IconsView, "viewStyle 1"},
        {Command::SmallIconsView, "viewStyle 2"},
        {Command::ListView, "viewStyle 3"},
        {Command::DetailsView, "viewStyle 4"},
        {Command::OpenSelection, "openExplorerSelection"},
        {Command::ShowFileProperties, "showExplorerFileProperties"},
        {Command::DeleteSelection, "deleteExplorerSelection"},
        {Command::RenameSelection, "renameExplorerSelection"},
        {Command::ShowExif, "showExplorerExif"},
        {Command::ShowMediaInfo, "showExplorerMediaInfo"},
        {Command::OpenPdfDocument, "openPdfDocument"},
        {Command::ShowQrWindow, "showQRWindow"},
        {Command::CaptureScreen, "captureScreen"},
        {Command::ShowAlbumCreator, "showAlbumCreator"},
        {Command::CheckForUpdate, "runUpdateCheck"},
        {Command::OpenBatchWindow, "openBatchWindow"},
        {Command::PluginSetSettings, "pluginSetSettings"},
        {Command::PluginGetSettings, "pluginGetSettings"},
        {Command::PluginShowAbout, "pluginShowAbout"},
        {Command::ConfigurePlugin, "configureSelectedPlugin"},
        {Command::PdfPreviousPage, "pdfPreviousPage"},
        {Command::PdfNextPage, "pdfNextPage"},
        {Command::PdfNextScaleMode, "pdfNextScaleMode"},
        {Command::PdfPrint, "pdfPrint"},
        {Command::SaveAs, "saveAs"},
        {Command::FillPrintControls, "fillPrintControls"},
        {Command::RedrawPrintPreview, "redrawPrintPreview"},
    };
    for (const auto& [command, name] : recorded) {
        if (std::find(keep.begin(), keep.end(), command) == keep.end()) {
            window.commands().setHandler(command, [&calls, name] { calls << QLatin1String(name); });
        }
    }
    // The hide steps of the panel commands that open addresses stay; only the address is recorded.
    window.commands().setAddressOpener(
        [&calls](const QString& address) { calls << QStringLiteral("open ") + address; });
}

// A main window on its own settings folder, started from the program folder (where the format
// registry lives), with scripted dialogs, and with the commands that reach other parts recorded.
class ShellTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        previousDir = QDir::currentPath();
        const QString folder = programFolder();
        ASSERT_TRUE(QDir::setCurrent(folder)) << folder.toStdString();
        dialogs = &ScriptedDialogs::install();
        state.cfgDir = dir.path() + QStringLiteral("/cfg/");
        state.cfgFile = state.cfgDir + QStringLiteral("Lumeno2.cfg");
        frm = std::make_unique<shell::MainWindow>(state);
        state.setMainWindow(frm.get());
        recordCommands(*frm, calls);
    }
    void TearDown() override {
        frm.reset();
        core::Dialogs::install(nullptr);
        QDir::setCurrent(previousDir);
    }

    static QString programFolder() { return programDir(); }

    // A PNG written by the test: `name` in the test folder, w × h with coloured corners.
    QString pngFile(const QString& name, int w, int h) {
        const QString path = dir.filePath(name);
        EXPECT_TRUE(cornerPicture(w, h).save(path, "PNG"));
        return path;
    }

    // `count` PNGs in the folder `photos` of the test folder, pa.png, pb.png, …, each ten pixels
    // wider than the one before it (from 40 × 30), so a test sees which one is shown.
    QStringList photoFiles(int count) {
        const QString folder = dir.filePath(QStringLiteral("photos"));
        QDir().mkpath(folder);
        QStringList files;
        for (int i = 0; i < count; ++i) {
            files << folder + QStringLiteral("/p%1.png").arg(QChar('a' + i));
            EXPECT_TRUE(cornerPicture(40 + 10 * i, 30).save(files.back(), "PNG"));
        }
        return files;
    }
    // The page the window shows, by its object name.
    QString currentPage() const {
        return child<QStackedWidget>(*frm, "pages")->currentWidget()->objectName();
    }

    QTemporaryDir dir;
    QString previousDir;
    core::AppState state;
    ScriptedDialogs* dialogs = nullptr;
    QStringList calls;
    std::unique_ptr<shell::MainWindow> frm;
};

} // namespace lumeno::test
