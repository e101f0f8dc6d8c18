#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QObject>
#include <QTcpServer>

namespace KT {

/// The bet-planning service over HTTP: POST "/games/1" with a request body,
/// answered with the click plan ("items"), or an error object ("error") with
/// status 400 (not a request), 413 (far too large) or 422 (a stake the chips
/// cannot make). Requests are read by KTHttpRequestReader within the limits
/// below, so that no client holds a connection or the memory for long.
class KTPlannerServer : public QObject
{
    Q_OBJECT

public:
    /// The largest body read: a request for every spot of the table is far smaller.
    static constexpr qsizetype maxBody = 1024 * 1024;
    /// The largest request line and headers together.
    static constexpr qsizetype maxHead = 16 * 1024;
    /// A request must arrive whole within this time of the connection being
    /// opened or the previous answer sent; else the connection is closed.
    static constexpr int requestTimeoutMs = 5000;

    explicit KTPlannerServer(QObject *parent = nullptr);

    /// Listens on address (the loopback interface unless told otherwise) and
    /// port (0: any free one); the port listened on, 0 on failure.
    quint16 listen(const QHostAddress &address = QHostAddress(QHostAddress::LocalHost), quint16 port = 0);

    /// The time given to a request, for the connections opened from now on.
    void setRequestTimeout(int milliseconds);
    int requestTimeout() const { return m_requestTimeout; }

    /// An answer: its HTTP status and its JSON body.
    struct Answer {
        int status = 200;
        QByteArray body;
    };
    /// The answer to a request body.
    static Answer answer(const QByteArray &body);

private:
    void accept();

    QTcpServer m_listener;
    int m_requestTimeout = requestTimeoutMs;
};

} // namespace KT
