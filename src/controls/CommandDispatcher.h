#pragma once

#include "Command.h"

#include <QObject>
#include <QString>
#include <functional>
#include <map>

class QAbstractButton;

namespace lumeno::controls {

class FlatButton;

// The tags of the clickable labels that open the vendor's addresses (a label is told from a
// button by its type, so these may share numbers with commands).
enum class LinkLabel : int {
    WebSite = 1,
    MailAddress = 2,
};

// The one click handler the main window's buttons share: turns the clicked control's tag into a
// command and runs what the table holds for it. The window fills the table; a command without an
// entry does nothing; what a handler throws is reported in the error box. Web and mail addresses
// go through one replaceable opener.
class CommandDispatcher : public QObject {
    Q_OBJECT
public:
    using Handler = std::function<void()>;
    using AddressOpener = std::function<void(const QString&)>;

    explicit CommandDispatcher(QObject* parent = nullptr);

    // Replaces what `command` does.
    void setHandler(Command command, Handler handler);
    // Replaces what opens a web or mail address (by default the system's default program; an
    // address that cannot be opened is ignored).
    void setAddressOpener(AddressOpener opener);

    void run(Command command) const;
    void openAddress(const QString& address) const;

    // The shared click handler: acts on the tag of a tool button or own button, or of a clickable
    // label (a `LinkLabel`).
    void dispatch(QObject* sender);

    // Sends the clicks of `button` to the shared handler.
    void connectButton(QAbstractButton* button);
    void connectButton(FlatButton* button);
    // Sends the left clicks of a clickable label to the shared handler.
    void watchLabel(QObject* label);

signals:
    // Before any click is handled.
    void clicked();
    // After a clickable label opened its address.
    void linkOpened();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::map<Command, Handler> handlers_;
    AddressOpener openAddress_;
};

} // namespace lumeno::controls
