/*
 * Numbers each read with a ticket that is compared with the shared counter before the file is read
 * and again before the answer is delivered.
 */
#include "QuickInfoReads.h"

#include "ExifReader.h"

#include <QMetaObject>

namespace lumeno::explorer {

QuickInfoReads::QuickInfoReads(QObject* parent) : QObject(parent) {
    pool_.setMaxThreadCount(1);
}

QuickInfoReads::~QuickInfoReads() {
    outdate();
    pool_.clear();
    // A running job uses this object, so it must end before the members go.
    pool_.waitForDone();
}

void QuickInfoReads::read(const QString& path) {
    const quint64 ticket = ++latest_;
    busy_ = true;
    pool_.clear();
    pool_.start([this, path, ticket] {
        if (ticket != latest_.load()) {
            return;
        }
        QuickInfo info;
        try {
            info = quickInfoFromFile(path);
        } catch (const std::exception&) {
            // A file without readable EXIF shows an empty panel, as it always did.
        }
        QMetaObject::invokeMethod(
            this,
            [this, path, ticket, info] {
                // With reads 1 and 2 asked, answer 1 finds 2 here and leaves busy_ set for read 2.
                if (ticket == latest_.load()) {
                    busy_ = false;
                    emit infoRead(path, info);
                }
            },
            Qt::QueuedConnection);
    });
}

} // namespace lumeno::explorer
