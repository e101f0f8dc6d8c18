#pragma once

#include <QHostAddress>
#include <QHttpServer>
#include <QHttpServerResponse>
#include <QObject>

namespace KT {

/// The bet-planning service over HTTP: POST "/games/1" with a request body,
/// answered with the click plan ("items"), or an error object ("error") with
/// status 400 (not a request), 413 (far too large) or 422 (a stake the chips
/// cannot make).
class KTPlannerServer : public QObject
{
    Q_OBJECT

public:
    /// The largest body read: a request for every spot of the table is far smaller.
    static constexpr qsizetype maxBody = 1024 * 1024;

    explicit KTPlannerServer(QObject *parent = nullptr);

    /// Listens on address (the loopback interface unless told otherwise) and
    /// port (0: any free one); the port listened on, 0 on failure.
    quint16 listen(const QHostAddress &address = QHostAddress(QHostAddress::LocalHost), quint16 port = 0);

    /// The answer to a request body.
    static QHttpServerResponse answer(const QByteArray &body);

private:
    QHttpServer m_server;
};

} // namespace KT
