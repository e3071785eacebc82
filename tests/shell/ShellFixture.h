#pragma once

#include "core/AppState.h"
#include "shell/MainWindow.h"

#include "support/ScriptedDialogs.h"
#include "support/TestFixtures.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace lumeno::test {

// The main window with the entry points of other parts recorded instead of run, so a test sees
// where each command went.
class RecordingAppFrm : public shell::MainWindow {
public:
    using shell::MainWindow::MainWindow;

    QStringList calls;

    void setExplorerViewStyle(int style) override { calls << QStringLiteral("viewStyle %1").arg(style); }
    void openExplorerSelection() override { calls << QStringLiteral("openExplorerSelection"); }
    void showExplorerFileProperties() override { calls << QStringLiteral("showExplorerFileProperties"); }
    void deleteExplorerSelection() override { calls << QStringLiteral("deleteExplorerSelection"); }
    void renameExplorerSelection() override { calls << QStringLiteral("renameExplorerSelection"); }
    void showExplorerExif() override { calls << QStringLiteral("showExplorerExif"); }
    void showExplorerMediaInfo() override { calls << QStringLiteral("showExplorerMediaInfo"); }
    void openPdfDocument() override { calls << QStringLiteral("openPdfDocument"); }
    void showQRWindow() override { calls << QStringLiteral("showQRWindow"); }
    void captureScreen() override { calls << QStringLiteral("captureScreen"); }
    void showAlbumCreator() override { calls << QStringLiteral("showAlbumCreator"); }
    void runUpdateCheck() override { calls << QStringLiteral("runUpdateCheck"); }
    void openBatchWindow() override { calls << QStringLiteral("openBatchWindow"); }
    void pluginSetSettings() override { calls << QStringLiteral("pluginSetSettings"); }
    void pluginGetSettings() override { calls << QStringLiteral("pluginGetSettings"); }
    void pluginShowAbout() override { calls << QStringLiteral("pluginShowAbout"); }
    void configureSelectedPlugin() override { calls << QStringLiteral("configureSelectedPlugin"); }
    void pdfPreviousPage() override { calls << QStringLiteral("pdfPreviousPage"); }
    void pdfNextPage() override { calls << QStringLiteral("pdfNextPage"); }
    void pdfNextScaleMode() override { calls << QStringLiteral("pdfNextScaleMode"); }
    void pdfPrint() override { calls << QStringLiteral("pdfPrint"); }
    void saveAs() override { calls << QStringLiteral("saveAs"); }
    void fillPrintControls() override { calls << QStringLiteral("fillPrintControls"); }
    void redrawPrintPreview() override { calls << QStringLiteral("redrawPrintPreview"); }
    void openAddress(const QString& address) override { calls << QStringLiteral("open ") + address; }
};

// A main window on its own settings folder, started from the program folder (where the format
// registry lives), with scripted dialogs.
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
        frm = std::make_unique<RecordingAppFrm>(state);
        state.mainWindow = frm.get();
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

    QTemporaryDir dir;
    QString previousDir;
    core::AppState state;
    ScriptedDialogs* dialogs = nullptr;
    std::unique_ptr<RecordingAppFrm> frm;
};

} // namespace lumeno::test
