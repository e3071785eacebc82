#pragma once

#include <QList>
#include <QPoint>
#include <QWidget>

class QIcon;
class QToolButton;

namespace lumeno::shell {

// The main window's own title bar: the "File" button, the page and tool buttons (tagged for the
// shared click handler), the window caption and the window buttons. Dragging it with the left
// button moves the window; clicks and double clicks on it do nothing else.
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
    void maximizeClicked();
    void closeClicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    QString caption_;
    QPoint downPos_; // where the left button went down, relative to the bar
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
