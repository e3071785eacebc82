/*
 * Routes clicks from buttons and link labels to the registered actions. Buttons arrive through
 * their clicked signal and labels through an event filter, and both meet in dispatch, which reads
 * the sender's tag and either opens an address or runs a command's handler.
 */
#include "CommandDispatcher.h"

#include "FlatButton.h"
#include "Tag.h"
#include "core/ErrorReport.h"
#include "core/VendorLinks.h"

#include <QAbstractButton>
#include <QDesktopServices>
#include <QEvent>
#include <QLabel>
#include <QUrl>

namespace lumeno::controls {

CommandDispatcher::CommandDispatcher(QObject* parent)
    : QObject(parent),
      openAddress_([](const QString& address) { QDesktopServices::openUrl(QUrl(address)); }) {}

// A second call for the same command replaces the first handler.
void CommandDispatcher::setHandler(Command command, Handler handler) {
    handlers_[command] = std::move(handler);
}

void CommandDispatcher::setAddressOpener(AddressOpener opener) {
    openAddress_ = std::move(opener);
}

// A command with no handler, or with an empty one, is passed over silently.
void CommandDispatcher::run(Command command) const {
    const auto found = handlers_.find(command);
    if (found != handlers_.end() && found->second) {
        // The edge of every command: what its handler throws is reported here.
        core::reportFailures(found->second);
    }
}

void CommandDispatcher::openAddress(const QString& address) const {
    openAddress_(address);
}

void CommandDispatcher::dispatch(QObject* sender) {
    // Emitted before the sender is looked at, so listeners hear of clicks that lead to no command
    // too.
    emit clicked();
    if (!sender) {
        return;
    }
    const int tag = tagOf(sender);
    // Label tags are compared with LinkLabel and never reach commandForTag, so the two number
    // ranges may overlap.
    if (qobject_cast<QLabel*>(sender)) {
        if (tag == static_cast<int>(LinkLabel::WebSite)) {
            openAddress(core::vendor::kWebSite);
        } else if (tag == static_cast<int>(LinkLabel::MailAddress)) {
            openAddress(QStringLiteral("mailto:") + core::vendor::kEmail);
        } else {
            return;
        }
        emit linkOpened();
        return;
    }
    if (const std::optional<Command> command = commandForTag(tag)) {
        run(*command);
    }
}

void CommandDispatcher::connectButton(QAbstractButton* button) {
    // With this as the context object, the connection ends when either the dispatcher or the
    // button is destroyed, so the captured pointer is not used afterwards.
    connect(button, &QAbstractButton::clicked, this, [this, button] { dispatch(button); });
}

void CommandDispatcher::connectButton(FlatButton* button) {
    connect(button, &FlatButton::clicked, this, [this, button] { dispatch(button); });
}

void CommandDispatcher::watchLabel(QObject* label) {
    label->installEventFilter(this);
}

bool CommandDispatcher::eventFilter(QObject* watched, QEvent* event) {
    // The release is consumed for labels, so the label itself does not see it; other events go on
    // as usual.
    if (event->type() == QEvent::MouseButtonRelease && qobject_cast<QLabel*>(watched)) {
        dispatch(watched);
        return true;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace lumeno::controls
