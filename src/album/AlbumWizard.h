#pragma once

#include "AlbumRun.h"

#include <QColor>
#include <QFrame>
#include <QPointer>
#include <QWidget>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QStackedWidget;

namespace lumeno::album {

class AlbumWorker;

// A clickable colour patch: the wizard's colour swatches.
class ColourSwatch : public QFrame {
    Q_OBJECT
public:
    explicit ColourSwatch(QWidget* parent = nullptr);
    void setColour(const QColor& colour);
    QColor colour() const { return colour_; }
signals:
    void clicked();
protected:
    void mousePressEvent(QMouseEvent* event) override;
private:
    QColor colour_;
};

// The web album wizard: Customize → Add files → log. Moving to the log page starts one run on
// its own worker, which takes the inputs as they stand then and reports to this frame only.
class AlbumWizard : public QWidget {
    Q_OBJECT
public:
    explicit AlbumWizard(QWidget* parent = nullptr);
    ~AlbumWizard() override;

    // The inputs as the controls hold them now.
    AlbumInputs inputs() const;
    // The run started from this frame, while it runs.
    AlbumWorker* worker() const { return worker_; }
    // Appends one line to the log list (the worker's hand-over lands here).
    void appendLog(const QString& line);

    // The default output folder: the Pictures folder and "LQ_WACreator".
    static QString defaultOutputFolder();

    QStackedWidget* Notebook1 = nullptr;
    QWidget* Page2 = nullptr;
    QWidget* Page3 = nullptr;
    QWidget* Page4 = nullptr;
    QFrame* Panel1 = nullptr;
    QPushButton* WAC_bt_Next = nullptr;
    QLabel* WAC_lbl_Customize = nullptr;
    QLabel* WAC_lb_Caption = nullptr;
    QLineEdit* WAC_Ed_Caption = nullptr;
    QLabel* WAC_lb_description = nullptr;
    QLineEdit* WAC_Ed_Desc = nullptr;
    QLabel* WAC_lb_color_bg = nullptr;
    QLineEdit* WAC_Ed_bgcolor = nullptr;
    ColourSwatch* Panel2 = nullptr;
    QLabel* WAC_lb_color_txt = nullptr;
    QLineEdit* WAC_Ed_textcolor = nullptr;
    ColourSwatch* Panel3 = nullptr;
    QLabel* WAC_lbl_AddFiles = nullptr;
    QListWidget* ListBox1 = nullptr;
    QPushButton* WAC_bt_Next1 = nullptr;
    QLineEdit* WAC_ed_output = nullptr;
    QListWidget* ListBox2 = nullptr;

public slots:
    void WAC_bt_NextClick();
    void WAC_bt_Next1Click();
    void Panel2Click();
    void Panel3Click();

private:
    void chooseColour(ColourSwatch* swatch, QLineEdit* edit);

    QPointer<AlbumWorker> worker_;
};

} // namespace lumeno::album
