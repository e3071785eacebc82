// Shows the batch window as a user sees it and drives one run, for trying it by hand (under Xvfb
// with screenshots):
//   batch_window_try SETTINGS OUTDIR [--cancel-after N] FILE...
//     picks the conversion mode, long side 1600 with the aspect ratio and the text watermark,
//     adds the files, presses Start, optionally Cancel after N files;
//   batch_window_try SETTINGS --rename SCHEME FILE...
//     renames the files (or the folders' pictures) with the metadata tool by that scheme;
//   batch_window_try SETTINGS --organize OUTDIR INDIR
//     moves INDIR's pictures into dated folders under OUTDIR;
//   batch_window_try SETTINGS --converter
//     shows the converter page (resize, metadata, watermarks) for 6 s.
// It quits 4 s after the run. The tool is bin/exiftool under the current folder.
#include "batch/BatchWindow.h"
#include "controls/FlatButton.h"
#include "controls/ToggleSwitch.h"
#include "core/AppState.h"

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
#include <cstdlib>

// One of the window's controls by its object name.
template <typename T> static T* part(const QWidget& window, const char* name) {
    T* found = window.findChild<T*>(QString::fromLatin1(name));
    if (!found) {
        std::fprintf(stderr, "no control named %s\n", name);
        std::abort();
    }
    return found;
}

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
        part<QRadioButton>(window, "renameFilesMode")->setChecked(true);
        part<QRadioButton>(window, "schemeMethod")->setChecked(true);
        part<QComboBox>(window, "schemeBox")->setCurrentIndex(args.takeFirst().toInt());
        window.setBrowserFolder(QFileInfo(args.value(0)).absolutePath());
        window.addFiles(args);
    } else {
        part<QRadioButton>(window, "organizeMode")->setChecked(true);
        part<QLineEdit>(window, "outputFolderEdit")->setText(args.value(0));
        part<QLineEdit>(window, "inputFolderEdit")->setText(args.value(1));
        window.setBrowserFolder(args.value(1));
    }
    QTimer::singleShot(1000, &window, [&] {
        clickOn(part<lumeno::controls::FlatButton>(window, "startButton"));
        window.waitForRun();
        std::printf("%s\n", part<QPlainTextEdit>(window, "log")->toPlainText().toLocal8Bit().constData());
        std::fflush(stdout);
        QTimer::singleShot(4000, &app, &QApplication::quit);
    });
    return app.exec();
}

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    if (args.size() == 2 && args.at(1) == QLatin1String("--converter")) {
        lumeno::core::AppState state;
        state.cfgFile = args.at(0);
        lumeno::batch::BatchWindow window(state);
        window.show();
        clickOn(part<lumeno::controls::FlatButton>(window, "converterPageButton"));
        QTimer::singleShot(6000, &app, &QApplication::quit);
        return app.exec();
    }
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
    part<QRadioButton>(window, "conversionMode")->setChecked(true);
    part<QRadioButton>(window, "resizeLongSide")->setChecked(true);
    part<QSpinBox>(window, "longSideBox")->setValue(1600);
    part<lumeno::controls::ToggleSwitch>(window, "keepAspectSwitch")->setChecked(true);
    part<lumeno::controls::ToggleSwitch>(window, "textWatermarkSwitch")->setChecked(true);
    window.addFiles(args);
    part<QLineEdit>(window, "outputFolderEdit")->setText(out);
    QObject::connect(part<QProgressBar>(window, "progressBar"), &QProgressBar::valueChanged, &window,
                     [&](int done) {
                         if (done == cancelAfter &&
                             part<lumeno::controls::FlatButton>(window, "cancelButton")->isEnabled()) {
                             clickOn(part<lumeno::controls::FlatButton>(window, "cancelButton"));
                         }
                     });
    QTimer::singleShot(1000, &window,
                       [&] { clickOn(part<lumeno::controls::FlatButton>(window, "startButton")); });
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &window, [&] {
        if (part<lumeno::controls::FlatButton>(window, "startButton")->isEnabled() &&
            !part<QPlainTextEdit>(window, "log")->toPlainText().isEmpty()) {
            poll.stop();
            std::printf("%s\n", part<QPlainTextEdit>(window, "log")->toPlainText().toLocal8Bit().constData());
            QTimer::singleShot(4000, &app, &QApplication::quit);
        }
    });
    poll.start(100);
    return app.exec();
}
