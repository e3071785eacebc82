// Shows the batch window as a user sees it and drives one run, for trying it by hand (under Xvfb
// with screenshots):
//   batch_window_try SETTINGS OUTDIR [--cancel-after N] FILE...
//     picks the conversion mode, long side 1600 with the aspect ratio and the text watermark,
//     adds the files, presses Start, optionally Cancel after N files;
//   batch_window_try SETTINGS --rename SCHEME FILE...
//     renames the files (or the folders' pictures) with the metadata tool by that scheme;
//   batch_window_try SETTINGS --organize OUTDIR INDIR
//     moves INDIR's pictures into dated folders under OUTDIR.
// It quits 4 s after the run. The tool is bin/exiftool under the current folder.
#include "batch/BatchWindow.h"

#include "core/AppState.h"
#include "controls/FlatButton.h"
#include "controls/ToggleSwitch.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QRadioButton>
#include <QSpinBox>
#include <QTimer>

#include <cstdio>

// Clicks one of the own buttons as the mouse does.
static void clickOn(QWidget* button) {
    const QPointF at(button->width() / 2.0, button->height() / 2.0);
    QMouseEvent press(QEvent::MouseButtonPress, at, at, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, at, at, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(button, &press);
    QCoreApplication::sendEvent(button, &release);
}

// A rename or organise run: Start, then the log once the tool has ended.
static int tryToolRun(QApplication& app, lumeno::core::AppState& state, QStringList args) {
    state.exifToolPath = QDir::currentPath() + QStringLiteral("/bin/exiftool");
    state.cfgDir = QFileInfo(state.cfgFile).absolutePath() + QLatin1Char('/');
    const bool rename = args.takeFirst() == QLatin1String("--rename");
    lumeno::batch::BatchWindow window(state);
    window.show();
    if (rename) {
        window.BRB_BatchMode_Rename->setChecked(true);
        window.BRB_BatchMode_Rename_Scheme->setChecked(true);
        window.CB_BatchMode_Rename_Scheme->setCurrentIndex(args.takeFirst().toInt());
        window.setBrowserFolder(QFileInfo(args.value(0)).absolutePath());
        window.FormDropFiles(args);
    } else {
        window.BRB_BatchMode_Organize->setChecked(true);
        window.Edt_OutputDir->setText(args.value(0));
        window.Organize_Edt_InputPath->setText(args.value(1));
        window.setBrowserFolder(args.value(1));
    }
    QTimer::singleShot(1000, &window, [&] {
        clickOn(window.Btn_StartBatch);
        window.waitForRun();
        std::printf("%s\n", window.Memo_Batch_Output->toPlainText().toLocal8Bit().constData());
        std::fflush(stdout);
        QTimer::singleShot(4000, &app, &QApplication::quit);
    });
    return app.exec();
}

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    if (args.size() < 3) {
        std::fprintf(stderr, "usage: batch_window_try SETTINGS OUTDIR [--cancel-after N] FILE...\n");
        return 2;
    }
    lumeno::core::AppState state;
    state.cfgFile = args.takeFirst();
    if (args.value(0) == QLatin1String("--rename") || args.value(0) == QLatin1String("--organize")) {
        return tryToolRun(app, state, args);
    }
    const QString out = args.takeFirst();
    int cancelAfter = -1;
    if (args.value(0) == QLatin1String("--cancel-after")) {
        args.removeFirst();
        cancelAfter = args.takeFirst().toInt();
    }
    lumeno::batch::BatchWindow window(state);
    window.show();
    window.BRB_BatchMode_Conversion->setChecked(true);
    window.CB_Resize_L->setChecked(true);
    window.LongSide->setValue(1600);
    window.TBtn_AspectRatio->setChecked(true);
    window.TB_WatermarkText->setChecked(true);
    window.FormDropFiles(args);
    window.Edt_OutputDir->setText(out);
    QObject::connect(window.ProgressBar_Batch, &QProgressBar::valueChanged, &window, [&](int done) {
        if (done == cancelAfter && window.Btn_CancelBatch->isEnabled()) {
            clickOn(window.Btn_CancelBatch);
        }
    });
    QTimer::singleShot(1000, &window, [&] { clickOn(window.Btn_StartBatch); });
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &window, [&] {
        if (window.Btn_StartBatch->isEnabled() && !window.Memo_Batch_Output->toPlainText().isEmpty()) {
            poll.stop();
            std::printf("%s\n", window.Memo_Batch_Output->toPlainText().toLocal8Bit().constData());
            QTimer::singleShot(4000, &app, &QApplication::quit);
        }
    });
    poll.start(100);
    return app.exec();
}
