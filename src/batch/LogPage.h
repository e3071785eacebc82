#pragma once

#include <QWidget>

class QPlainTextEdit;

namespace lumeno::controls {
class FlatButton;
} // namespace lumeno::controls

namespace lumeno::batch {

// The output page: the log of the runs.
class LogPage : public QWidget {
    Q_OBJECT
public:
    explicit LogPage(QWidget* parent);

    void clear();
    void append(const QString& line);
    // The log box, for the metadata tool's output to go to.
    QPlainTextEdit* logBox() const { return log_; }

signals:
    void backRequested();

private:
    QPlainTextEdit* log_;
    controls::FlatButton* backButton_;
};

} // namespace lumeno::batch
