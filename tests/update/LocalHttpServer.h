#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>
#include <QUrl>

namespace lumeno::test {

// Python's http.server serving a temporary folder on 127.0.0.1 at a free port, for as long as the
// object lives.
class LocalHttpServer {
public:
    LocalHttpServer();
    ~LocalHttpServer();

    bool isRunning() const { return running_; }
    QString folder() const { return dir_.path(); }
    QUrl root() const;
    void put(const QString& name, const QByteArray& bytes) const;

    // A loopback port with nothing listening on it.
    static quint16 freePort();

private:
    QTemporaryDir dir_;
    QProcess process_;
    quint16 port_ = 0;
    bool running_ = false;
};

} // namespace lumeno::test
