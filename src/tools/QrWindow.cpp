/*
 * Builds a fixed-size window in which typed text becomes a QR symbol that can be saved as SVG. The
 * create button hands the text to the view, and the save button reads the symbol back from the
 * view, so a save writes what the view holds even if the text box has been edited since. The
 * title, filter and offered path of the save dialog are kept between saves. Each time the program
 * shows the window, it is placed anew in relation to the window given to setCentreOn.
 */
#include "QrWindow.h"

#include "QrCodeView.h"
#include "QrSvg.h"
#include "QrSymbol.h"
#include "controls/BgrColor.h"
#include "controls/DarkLook.h"
#include "controls/FlatButton.h"
#include "core/Dialogs.h"
#include "core/ErrorReport.h"
#include "core/WindowSystem.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScreen>
#include <QShowEvent>
#include <QStandardPaths>
#include <QVBoxLayout>
#include <QWindow>
#include <algorithm>

namespace lumeno::tools {

namespace {

// The caption is measured in the button's own font: one 150 pixels wide gives a minimum width of
// 174, while one of 100 pixels keeps the floor of 140.
controls::FlatButton* commandButton(QWidget* parent, const char* name, const QString& caption) {
    auto* b = new controls::FlatButton(caption, parent);
    b->setObjectName(QLatin1String(name));
    controls::applyDarkCommandLook(b);
    b->setMinimumSize(std::max(140, b->fontMetrics().horizontalAdvance(caption) + 24), 34);
    return b;
}

// Qt may name a pictures folder that does not exist on disk, so it is offered only when it is a
// real directory; the home folder stands in otherwise.
QString picturesFolder() {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    return QFileInfo(folder).isDir() ? folder : QDir::homePath();
}

} // namespace

QrWindow::QrWindow(QWidget* parent) : QWidget(parent, Qt::Window | Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName(QStringLiteral("qrWindow"));
    setWindowTitle(QStringLiteral("Lumeno QR Generator"));
    setPalette(controls::darkPalette());
    setAutoFillBackground(true);

    textLabel_ = new QLabel(QStringLiteral("QR Code Text:"), this);
    textLabel_->setObjectName(QStringLiteral("textLabel"));
    textEdit_ = new QPlainTextEdit(this);
    textEdit_->setObjectName(QStringLiteral("textEdit"));
    textEdit_->setFixedHeight(96);
    codeView_ = new QrCodeView(this);
    codeView_->setObjectName(QStringLiteral("codeView"));
    // Two pixels per module even for the largest symbol (177 modules and the quiet zone).
    codeView_->setFixedSize(386, 386);
    createButton_ = commandButton(this, "createButton", QStringLiteral("Create QR Code"));
    saveButton_ = commandButton(this, "saveButton", QStringLiteral("Save QR Code As..."));
    saveDialog_ = {QStringLiteral("Save QR Code As"), QStringLiteral("SVG (*.svg)"),
                   picturesFolder() + QStringLiteral("/QRCode.svg")};

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 10, 12, 12);
    layout->setSpacing(8);
    layout->addWidget(textLabel_);
    layout->addWidget(textEdit_);
    layout->addWidget(codeView_, 0, Qt::AlignHCenter);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(createButton_);
    buttons->addStretch();
    buttons->addWidget(saveButton_);
    layout->addLayout(buttons);
    // Fixed single border: the size the contents ask for, no resizing.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(createButton_, &controls::FlatButton::clicked, this, &QrWindow::createCode);
    connect(saveButton_, &controls::FlatButton::clicked, this, &QrWindow::saveCode);
}

void QrWindow::createCode() {
    // The view refuses an empty text and one too long for a QR Code, keeping what it shows.
    codeView_->setText(joinLinesWithCrLf(textEdit_->toPlainText()));
}

void QrWindow::saveCode() {
    QString fileName = core::Dialogs::current().saveFileName(this, saveDialog_.title, saveDialog_.fileName,
                                                             saveDialog_.filter);
    if (fileName.isEmpty()) {
        return;
    }
    // A name typed without a suffix gets one, so "code" becomes "code.svg"; a name that already
    // has a suffix is kept as typed.
    if (QFileInfo(fileName).suffix().isEmpty()) {
        fileName += QStringLiteral(".svg");
    }
    // The path becomes the next one offered only when reportFailures returns true, so a failed
    // write leaves the earlier suggestion in place.
    if (core::reportFailures([&] { saveQrSvg(fileName, codeView_->symbol()); })) {
        saveDialog_.fileName = fileName;
    }
}

void QrWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Spontaneous show events come from the window system, for instance when a minimised window is
    // restored; skipping them leaves the window where the user moved it.
    if (!event->spontaneous()) {
        centreOnMainWindow();
    }
}

void QrWindow::centreOnMainWindow() {
    if (core::windowSystemPlacesWindows()) {
        // The compositor places the window; naming the main window as its parent keeps it beside it.
        if (centreOn_ && centreOn_->windowHandle() && windowHandle()) {
            windowHandle()->setTransientParent(centreOn_->windowHandle());
        }
        return;
    }
    // The rectangle starts out invalid and stays so when there is neither a visible window to
    // centre on nor a screen; the window is then not moved.
    QRect over;
    if (centreOn_ && centreOn_->isVisible()) {
        over = centreOn_->frameGeometry();
    } else if (QScreen* screen = QGuiApplication::primaryScreen()) {
        over = screen->availableGeometry();
    }
    if (over.isValid()) {
        // Both frameGeometry() and move() count the title bar and borders, so the whole framed
        // window is centred and not just its contents.
        QRect frame = frameGeometry();
        frame.moveCenter(over.center());
        move(frame.topLeft());
    }
}

} // namespace lumeno::tools
