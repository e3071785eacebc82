// Shows the batch window as a user sees it and drives one conversion, for trying it by hand
// (under Xvfb with screenshots): batch_window_try SETTINGS OUTDIR [--cancel-after N] FILE...
// It picks the conversion mode, long side 1600 with the aspect ratio and the text watermark,
// adds the files, presses Start, optionally Cancel after N files, and quits 4 s after the run.
#include "batch/TLQBatchFrm.h"

#include "app/AppState.h"
#include "controls/TOKRButton.h"
#include "controls/TOKRToogleButton.h"

#include <QApplication>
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

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    if (args.size() < 3) {
        std::fprintf(stderr, "usage: batch_window_try SETTINGS OUTDIR [--cancel-after N] FILE...\n");
        return 2;
    }
    lumeno::app::AppState::instance().CFGFile = args.takeFirst();
    const QString out = args.takeFirst();
    int cancelAfter = -1;
    if (args.value(0) == QLatin1String("--cancel-after")) {
        args.removeFirst();
        cancelAfter = args.takeFirst().toInt();
    }
    lumeno::batch::TLQBatchFrm window;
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
