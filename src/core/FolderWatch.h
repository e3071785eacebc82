#pragma once

#include <QObject>
#include <QString>

class QSocketNotifier;

namespace lumeno::core {

// Tells when one folder's entries change: a file made, removed, renamed, or written and closed.
// The toolkit's watcher misses the last, so a picture an editor saves over in place would keep
// its old size, time and thumbnail in the explorer's list. Linux's inotify, read on the
// user-interface thread. The explorer's list and the viewer's stepping list both follow it.
class FolderWatch : public QObject {
    Q_OBJECT
public:
    explicit FolderWatch(QObject* parent = nullptr);
    ~FolderWatch() override;

    // Watches `folder` instead of the one before; empty watches nothing. A folder that cannot be
    // watched (gone, or the system's watch limit reached) is simply not watched.
    void watch(const QString& folder);

signals:
    void changed();

private:
    void readEvents();

    int fd_ = -1;
    int watch_ = -1;
    QSocketNotifier* notifier_ = nullptr;
};

} // namespace lumeno::core
