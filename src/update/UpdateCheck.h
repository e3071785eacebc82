#pragma once

#include <QString>
#include <QUrl>
#include <functional>

class QWidget;

namespace lumeno::update {

struct UpdateCheck {
    QUrl document;                                   // the update document's address
    QString ownVersion;                              // four numbers
    std::function<void(const QString&)> openAddress; // hands a web address to the browser
    int timeoutMs = 15000;
};

// Fetches the update document for product "0" on platform "Win64" and, when the server has a newer
// version, shows the update dialog modally over `parent`. Without an answer from the server the
// check ends silently (trace lines with "-d"); a document that is not XML is reported in the error
// box; a download address that is not a web address is refused with a message.
void runUpdateCheck(QWidget* parent, const UpdateCheck& check);

} // namespace lumeno::update
