/*
 * Builds the widgets a script creates on one panel and ties them to the script. A script's Create
 * call reaches create, which makes the widget hidden, and then wrap, which finds or makes its
 * script object. In the other direction a Qt signal calls fire, which looks up the stored handler
 * and passes it with its sender to onEvent. Script objects and handlers are kept in maps keyed by
 * the widget's address, so their entries have to go when the widget does.
 */
#include "FormControls.h"

#include "ControlObject.h"
#include "Interpreter.h"
#include "LinkAddress.h"
#include "controls/TitledPanel.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QUrl>

namespace lumeno::script {

namespace {

// The context of this file's shown texts in the catalogues.
class Texts {
    Q_DECLARE_TR_FUNCTIONS(lumeno::script::FormControls)
};

// Marks a widget as a script's control and holds its class name. ControlObject.cpp spells out the
// same word, so the two must stay equal.
const char* const kClassProperty = "scriptClass";

// Labels have no clicked signal; this turns a left-button release on one into its OnClick.
class LabelClicks : public QObject {
public:
    LabelClicks(FormControls& controls, QObject* guard, QObject* parent)
        : QObject(parent), controls_(controls), guard_(guard) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (guard_ && event->type() == QEvent::MouseButtonRelease &&
            static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            auto* label = qobject_cast<QLabel*>(watched);
            // As with a button, a release outside the label after dragging away does not count as
            // a click.
            if (label && label->rect().contains(static_cast<QMouseEvent*>(event)->position().toPoint())) {
                if (label->property("opensLink").toBool() && controls_.openUrl) {
                    // Only a caption that is an address: any other word would open as a host name.
                    if (const QUrl address = linkAddress(label->text()); !address.isEmpty()) {
                        controls_.openUrl(address.toString());
                    }
                }
                // The link, if there is one, has been opened before the script's handler runs.
                controls_.fire(label, QStringLiteral("onclick"));
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    FormControls& controls_;
    // The filter belongs to its label, which may outlive the controls. When the guard is null,
    // controls_ must not be touched.
    QPointer<QObject> guard_; // gone with the controls
};

} // namespace

FormControls::FormControls(QWidget* panel) : panel_(panel) {
    // The default opener; whoever owns this object can replace it.
    openUrl = [](const QString& url) { QDesktopServices::openUrl(QUrl(url)); };
    if (panel_) {
        panel_->setProperty(kClassProperty, QStringLiteral("TScrollBox"));
    }
}

FormControls::~FormControls() = default;

// The scroll area and its inner widget both count as the panel, since wrap hands out the area even
// when panel_ is the inner widget.
bool FormControls::isPanel(const QWidget* widget) const {
    return widget && panel_ && (widget == panel_ || container(const_cast<QWidget*>(widget)) == panel_);
}

// Children of a scroll area have to sit on its inner widget in order to scroll. Other widgets hold
// their children themselves, and null comes back as null.
QWidget* FormControls::container(QWidget* widget) {
    if (auto* area = qobject_cast<QScrollArea*>(widget); area && area->widget()) {
        return area->widget();
    }
    return widget;
}

QString FormControls::classNameOf(QWidget* widget) const {
    const QString name = widget ? widget->property(kClassProperty).toString() : QString();
    return name.isEmpty() ? QStringLiteral("TWinControl") : name;
}

Value FormControls::wrap(QWidget* widget, const QString& className) {
    if (!widget) {
        return Value::nil();
    }
    // The inner widget of a scroll box stands for the scroll box.
    if (auto* area = qobject_cast<QScrollArea*>(
            widget->parentWidget() ? widget->parentWidget()->parentWidget() : nullptr);
        area && area->widget() == widget) {
        // The area is two steps up, because the inner widget's parent is the viewport.
        widget = area;
    }
    // The map holds weak pointers, so it keeps no object alive. While a script still holds one,
    // the same object is returned, and an expired one is replaced.
    auto it = objects_.find(widget);
    if (it != objects_.end()) {
        if (ObjectPtr existing = it->second.lock()) {
            return Value::ofObject(existing);
        }
    }
    auto object =
        std::make_shared<ControlObject>(*this, widget, className.isEmpty() ? classNameOf(widget) : className);
    objects_[widget] = object;
    // A later widget could get the same address and would inherit the old handlers if the entries
    // stayed. A widget wrapped again after its object expired is connected twice, and the second
    // erase finds nothing. With context_ as receiver the connection ends with the controls.
    QObject::connect(widget, &QObject::destroyed, &context_, [this, widget] {
        objects_.erase(widget);
        handlers_.erase(widget);
    });
    return Value::ofObject(object);
}

// Returns null when the panel is gone or the class is unknown. Otherwise the new widget belongs to
// the panel's container, so Qt deletes it along with the panel.
QWidget* FormControls::create(const QString& className) {
    if (!panel_) {
        return nullptr;
    }
    const QString k = className.toLower();
    QWidget* w = nullptr;
    QWidget* holder = container(panel_);
    if (k == QLatin1String("tlabel")) {
        auto* label = new QLabel(holder);
        label->installEventFilter(new LabelClicks(*this, &context_, label));
        w = label;
    } else if (k == QLatin1String("tedit")) {
        auto* edit = new QLineEdit(holder);
        QObject::connect(edit, &QLineEdit::textChanged, &context_,
                         [this, edit] { fire(edit, QStringLiteral("onchange")); });
        w = edit;
    } else if (k == QLatin1String("tcheckbox")) {
        w = new QCheckBox(holder);
    } else if (k == QLatin1String("tcombobox")) {
        auto* combo = new QComboBox(holder);
        QObject::connect(combo, &QComboBox::currentIndexChanged, &context_,
                         [this, combo] { fire(combo, QStringLiteral("onchange")); });
        w = combo;
    } else if (k == QLatin1String("tbutton")) {
        w = new QPushButton(holder);
    } else if (k == QLatin1String("tspeedbutton")) {
        w = new QToolButton(holder);
    } else if (k == QLatin1String("tmemo")) {
        auto* memo = new QPlainTextEdit(holder);
        QObject::connect(memo, &QPlainTextEdit::textChanged, &context_,
                         [this, memo] { fire(memo, QStringLiteral("onchange")); });
        w = memo;
    } else if (k == QLatin1String("tscrollbox")) {
        auto* area = new QScrollArea(holder);
        area->setWidgetResizable(true);
        // Without an inner widget container would return the area itself, and children would not
        // scroll.
        area->setWidget(new QWidget);
        w = area;
    } else if (k == QLatin1String("tpanel")) {
        // A label can hold children and shows the panel's caption in its middle.
        auto* frame = new QLabel(holder);
        frame->setFrameStyle(QFrame::StyledPanel | QFrame::Raised);
        frame->setAlignment(Qt::AlignCenter);
        w = frame;
    } else if (k == QLatin1String("tgroupbox")) {
        w = new QGroupBox(holder);
    } else if (k == QLatin1String("tokrpanel")) {
        w = new controls::TitledPanel(holder);
    } else if (k == QLatin1String("twincontrol")) {
        w = new QWidget(holder);
    } else {
        return nullptr;
    }
    // Check boxes, push buttons and tool buttons share this base class, so one connection gives
    // them all their OnClick.
    if (auto* button = qobject_cast<QAbstractButton*>(w)) {
        QObject::connect(button, &QAbstractButton::clicked, &context_,
                         [this, button] { fire(button, QStringLiteral("onclick")); });
    }
    w->setProperty(kClassProperty, className);
    // A new control is wanted visible but has no parent yet, so it stays hidden until the script
    // sets Parent.
    w->setProperty("scriptParented", false);
    w->setProperty("scriptVisible", true);
    // At least 20 by 20: a hint of 75 by 8 becomes 75 by 20, and a plain widget, which has no
    // hint, becomes 20 by 20.
    w->resize(w->sizeHint().expandedTo(QSize(20, 20)));
    w->hide();
    return w;
}

void FormControls::addClasses(Interpreter& engine) {
    engine.addClass(QStringLiteral("TComponent"), QStringLiteral("TPersistent"));
    engine.addClass(QStringLiteral("TControl"), QStringLiteral("TComponent"));
    engine.addClass(QStringLiteral("TGraphicControl"), QStringLiteral("TControl"));
    engine.addClass(QStringLiteral("TWinControl"), QStringLiteral("TControl"));
    engine.addClass(QStringLiteral("TFont"), QStringLiteral("TPersistent"));
    // A class listed here also needs a branch in create, or its Create call ends in the error
    // below.
    const std::pair<const char*, const char*> classes[] = {
        {"TWinControl", "TControl"}, {"TLabel", "TGraphicControl"}, {"TSpeedButton", "TGraphicControl"},
        {"TEdit", "TWinControl"},    {"TCheckBox", "TWinControl"},  {"TComboBox", "TWinControl"},
        {"TButton", "TWinControl"},  {"TMemo", "TWinControl"},      {"TScrollBox", "TWinControl"},
        {"TPanel", "TWinControl"},   {"TGroupBox", "TWinControl"},  {"TOKRPanel", "TWinControl"},
    };
    for (const auto& [name, parent] : classes) {
        const QString className = QString::fromLatin1(name);
        // The function keeps this, so scripts must not create controls once this object is gone.
        engine.addClass(className, QString::fromLatin1(parent),
                        [this, className](Interpreter& e, std::vector<Value>& args) {
                            // One argument is accepted and not used: the control starts on the
                            // panel and moves when Parent is set.
                            if (args.size() > 1) {
                                e.fail(Texts::tr("Invalid number of parameters for 'Create'"));
                            }
                            QWidget* w = create(className);
                            if (!w) {
                                e.fail(Texts::tr("There is no panel to create a %1 on").arg(className));
                            }
                            return wrap(w, className).object;
                        });
    }
}

void FormControls::destroyAll() {
    if (!panel_) {
        return;
    }
    QWidget* holder = container(panel_);
    // Direct children are enough, since each takes its own children with it; a deeper list would
    // lead to deleting a widget twice. Deletion is immediate, so this must not run inside an event
    // of one of these widgets.
    const QList<QWidget*> children = holder->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (auto it = children.crbegin(); it != children.crend(); ++it) {
        delete *it;
    }
    // The deleted widgets have removed their own entries by now, but the panel lives on and its
    // entries are dropped here.
    objects_.clear();
    handlers_.clear();
}

void FormControls::setHandler(QWidget* widget, const QString& event, const Value& handler) {
    // Lower case lets OnClick as a script writes it meet the onclick that the signals fire.
    handlers_[widget][event.toLower()] = handler;
}

Value FormControls::handler(QWidget* widget, const QString& event) const {
    // Looked up with find, because indexing would add an empty entry for each widget asked about.
    auto it = handlers_.find(widget);
    if (it == handlers_.end()) {
        return Value::nil();
    }
    auto h = it->second.find(event.toLower());
    return h == it->second.end() ? Value::nil() : h->second;
}

void FormControls::fire(QWidget* widget, const QString& event) {
    // A copy, so the handler may assign another one to the same event while it runs. Nil and a
    // missing onEvent both mean that nothing happens.
    const Value h = handler(widget, event);
    if (h.kind == Value::Kind::Routine && onEvent) {
        onEvent(h, wrap(widget));
    }
}

} // namespace lumeno::script
