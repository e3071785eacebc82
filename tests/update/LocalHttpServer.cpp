/*
 * Runs a python3 child process that serves a temporary folder over loopback HTTP. The constructor
 * chooses a port, starts the process and tries to connect until it succeeds; running_ turns true
 * only then, so callers ask isRunning() before relying on root(). put() writes into the folder
 * being served, so a file is reachable under root() by its name.
 */
#include "LocalHttpServer.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>

namespace lumeno::test {

quint16 LocalHttpServer::freePort() {
    QTcpServer probe;
    // Port 0 lets the system choose; the probe closes on return, which leaves the port for the
    // server to bind.
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

LocalHttpServer::LocalHttpServer() {
    port_ = freePort();
    process_.setStandardErrorFile(QProcess::nullDevice()); // one line per request
    process_.setStandardOutputFile(QProcess::nullDevice());
    process_.start(QStringLiteral("python3"),
                   {QStringLiteral("-m"), QStringLiteral("http.server"), QStringLiteral("--bind"),
                    QStringLiteral("127.0.0.1"), QStringLiteral("--directory"), dir_.path(),
                    QString::number(port_)});
    if (!process_.waitForStarted(5000)) {
        return;
    }
    // Ready once it accepts a connection; given up after ten seconds.
    const QDeadlineTimer deadline(10000);
    while (!deadline.hasExpired() && process_.state() == QProcess::Running) {
        QTcpSocket socket;
        socket.connectToHost(QHostAddress::LocalHost, port_);
        if (socket.waitForConnected(200)) {
            running_ = true;
            return;
        }
        QThread::msleep(50);
    }
}

LocalHttpServer::~LocalHttpServer() {
    // The process is ended here, before the members are destroyed and dir_ removes the folder it
    // serves.
    if (process_.state() != QProcess::NotRunning) {
        process_.terminate();
        if (!process_.waitForFinished(3000)) {
            process_.kill();
            process_.waitForFinished(3000);
        }
    }
}

QUrl LocalHttpServer::root() const {
    return QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(port_));
}

void LocalHttpServer::put(const QString& name, const QByteArray& bytes) const {
    QFile file(dir_.filePath(name));
    if (file.open(QIODevice::WriteOnly)) {
        file.write(bytes);
    }
}

} // namespace lumeno::test
