#pragma once

#include <QList>
#include <QPoint>
#include <QWidget>

class QIcon;
class QToolButton;

namespace lumeno::shell {

// The main window's own title bar: the "File" button, the page and tool buttons (tagged for the
// shared click handler), the window caption and the window buttons. Dragging it with the left
// button moves the window (through the window manager or compositor); a double click maximises
// or restores it as the maximise button does.
class TitleBar : public QWidget {
    Q_OBJECT
public:
    explicit TitleBar(QWidget* parent = nullptr);

    void setCaption(const QString& caption);
    const QString& caption() const { return caption_; }

    // Shows the minimise, maximise and close buttons once the bar is the window's caption.
    void showWindowButtons();
    // The maximise button's picture and hint, which say whether it maximises or restores.
    void setMaximizeButton(const QIcon& icon, const QString& hint);

    // The "File" button, which opens and closes the application panel.
    QToolButton* appPanelButton() const { return appPanelButton_; }
    // The buttons that go to the shared click handler.
    QList<QToolButton*> commandButtons() const;

signals:
    void appPanelToggled();
    void minimizeClicked();
    // The maximise button, or a double click on the bar.
    void maximizeClicked();
    void closeClicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    // The left button's drag: just pressed, or moving the window here where no window manager
    // does it.
    enum class Drag { None, Pressed, Following };

    QString caption_;
    QPoint downPos_; // where the left button went down, relative to the bar
    Drag drag_ = Drag::None;
    QToolButton* appPanelButton_ = nullptr;
    QToolButton* imageViewButton_ = nullptr;
    QToolButton* explorerButton_ = nullptr;
    QToolButton* qrButton_ = nullptr;
    QToolButton* printScreenButton_ = nullptr;
    QToolButton* playerButton_ = nullptr;
    QToolButton* pdfReaderButton_ = nullptr;
    QToolButton* albumCreatorButton_ = nullptr;
    QToolButton* minimizeButton_ = nullptr;
    QToolButton* maximizeButton_ = nullptr;
    QToolButton* closeButton_ = nullptr;
};

} // namespace lumeno::shell
