#pragma once

#include <QWidget>

class QComboBox;
class QLineEdit;
class QRadioButton;
class QSpinBox;

namespace lumeno::controls {
class FlatButton;
} // namespace lumeno::controls

namespace lumeno::batch {

// The rename methods; each number is the method option's tag and the value stored as
// Batch_Rename_Mode.
enum class RenameMethod { Scheme = 50, CustomCommand = 51, Numeric = 52 };

// The rename options page: a scheme, a custom metadata tool command, or numbering (only the
// scheme can be chosen).
class RenamePage : public QWidget {
    Q_OBJECT
public:
    explicit RenamePage(QWidget* parent);

    RenameMethod method() const;
    void setMethod(int tag);
    int scheme() const;
    void setScheme(int index);
    void setCustomCommand(const QString& command);
    void setNumericStart(int start);
    void setNumericIncrement(int increment);

signals:
    void methodChosen(int tag);
    void schemeChanged(int index);
    void customCommandEdited(const QString& command);
    void numericStartChanged(int start);
    void numericIncrementChanged(int increment);
    void backRequested();

private:
    QRadioButton* schemeMethod_;
    QComboBox* schemeBox_;
    QRadioButton* customCommandMethod_;
    QLineEdit* customCommandEdit_;
    QRadioButton* numericMethod_;
    QSpinBox* numericStartBox_;
    QSpinBox* numericIncrementBox_;
    controls::FlatButton* backButton_;
};

} // namespace lumeno::batch
