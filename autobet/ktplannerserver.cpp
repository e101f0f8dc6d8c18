/*
 * Serves the bet planner over HTTP with Qt sockets: KTPlannerServer accepts each connection and
 * gives it to a PlannerConnection, which owns the socket and a KTHttpRequestReader. Bytes arriving
 * on readyRead are fed to the reader; each whole request is dispatched by path and method, and a
 * POST body goes to the static answer(), which runs KTBetPlanner::parse and plan and turns the
 * result into JSON. A single-shot timer bounds each request and the final close. A refusal, or a
 * request without keep-alive, is answered and then only the sending side is shut down, while
 * further input is thrown away until the client closes.
 */
#include "ktplannerserver.h"

#include "ktbetplanner.h"
#include "kthttprequestreader.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTcpSocket>
#include <QTimer>

#ifdef Q_OS_UNIX
#include <sys/socket.h>
#endif

namespace KT {

namespace {

const QByteArray planPath = "/games/1";

// What Qt buffers of a connection's input; beyond it the client waits.
constexpr qint64 readBufferSize = 64 * 1024;

QByteArray errorBody(const QString &message)
{
    // Gives a compact JSON object with the single member "error" holding message.
    return QJsonDocument(QJsonObject{{QStringLiteral("error"), message}}).toJson(QJsonDocument::Compact);
}

// The status line's text for the statuses sent here; any other gets "Error".
QByteArray reasonPhrase(int status)
{
    switch (status) {
    case 200: return "OK";
    case 400: return "Bad Request";
    case 404: return "Not Found";
    case 405: return "Method Not Allowed";
    case 408: return "Request Timeout";
    case 413: return "Request Entity Too Large";
    case 422: return "Unprocessable Entity";
    case 431: return "Request Header Fields Too Large";
    default: return "Error";
    }
}

/// One client's connection: its requests read one after the other and answered
/// in order, under the clock.
class PlannerConnection : public QObject
{
public:
    PlannerConnection(QTcpSocket *socket, int timeoutMs, QObject *parent)
        : QObject(parent)
        , m_socket(socket)
        , m_timeoutMs(timeoutMs)
        , m_reader(KTPlannerServer::maxHead, KTPlannerServer::maxBody)
    {
        // The connection owns the socket, so deleteLater on disconnect frees both.
        socket->setParent(this);
        socket->setReadBufferSize(readBufferSize);
        connect(socket, &QTcpSocket::readyRead, this, &PlannerConnection::readRequests);
        connect(socket, &QTcpSocket::bytesWritten, this, &PlannerConnection::written);
        connect(socket, &QTcpSocket::disconnected, this, &QObject::deleteLater);
        m_clock.setSingleShot(true);
        connect(&m_clock, &QTimer::timeout, this, &PlannerConnection::timedOut);
        m_clock.start(m_timeoutMs);
        // Called at once for bytes that came before readyRead was connected.
        readRequests();
    }

private:
    void readRequests()
    {
        // Once closing, arriving input is discarded so that it neither fills the read buffer nor
        // starts another request.
        if (m_closing) {
            m_socket->skip(m_socket->bytesAvailable());
            return;
        }
        // Answers not yet taken by the client hold the next requests back.
        while (!m_closing && m_socket->bytesToWrite() == 0 && m_socket->bytesAvailable() > 0) {
            // Up to readBufferSize per pass; the inner loop feeds the reader until it needs more,
            // so several requests within one read are each answered in turn.
            const QByteArray bytes = m_socket->read(readBufferSize);
            QByteArrayView rest(bytes);
            bool more = false;
            while (!m_closing && !more) {
                switch (m_reader.read(rest)) {
                case KTHttpRequestReader::Step::More:
                    more = true;
                    break;
                case KTHttpRequestReader::Step::Head:
                    // Only when a body is expected; the Head step comes before any body byte is
                    // read.
                    if (m_reader.expectsContinue() && m_reader.hasBody())
                        m_socket->write("HTTP/1.1 100 Continue\r\n\r\n");
                    break;
                case KTHttpRequestReader::Step::Done:
                    dispatch();
                    if (m_reader.keepAlive()) {
                        m_reader.next();
                        // The timeout then runs from each answer, not from the connection's
                        // opening.
                        m_clock.start(m_timeoutMs);
                    } else {
                        close();
                    }
                    break;
                case KTHttpRequestReader::Step::Refused:
                    // refuse() closes, which sets m_closing and so ends both loops.
                    refuse(m_reader.status(), m_reader.reason());
                    break;
                }
            }
        }
    }

    void dispatch()
    {
        if (m_reader.path() != planPath) {
            send(404, "application/x-empty", {});
        } else if (m_reader.method() != "POST") {
            send(405, "application/json", errorBody(QStringLiteral("The plan is asked for with POST")),
                 "Allow: POST\r\n");
        } else {
            const KTPlannerServer::Answer answer = KTPlannerServer::answer(m_reader.body());
            send(answer.status, "application/json", answer.body);
        }
    }

    void send(int status, const QByteArray &type, const QByteArray &body, const QByteArray &headers = {})
    {
        // With an empty body, send(404, ...) gives "HTTP/1.1 404 Not Found\r\nContent-Type:
        // application/x-empty\r\nContent-Length: 0\r\n\r\n"; extra headers must each end with CR
        // LF.
        QByteArray bytes = "HTTP/1.1 " + QByteArray::number(status) + ' ' + reasonPhrase(status)
                           + "\r\nContent-Type: " + type + "\r\nContent-Length: " + QByteArray::number(body.size())
                           + "\r\n" + headers + "\r\n";
        // A HEAD request gets the Content-Length of the body but not the body.
        if (m_reader.method() != "HEAD")
            bytes += body;
        m_socket->write(bytes);
    }

    // A request refused before it is whole: the rest of it is not read.
    void refuse(int status, const QString &reason)
    {
        send(status, "application/json", errorBody(reason), "Connection: close\r\n");
        close();
    }

    // The answers are sent, then the connection is closed on this side only:
    // what the client still sends is thrown away until it closes too, since
    // closing with unread input would reset the connection and could lose
    // the answer on the client's side.
    void close()
    {
        m_closing = true;
        // Restarted so that delivering the answers and the client's own close are bounded;
        // timedOut then aborts.
        m_clock.start(m_timeoutMs);
        m_socket->skip(m_socket->bytesAvailable());
        m_socket->flush();
        // Shuts down at once if everything is already written; otherwise bytesWritten calls
        // written() again later.
        written();
    }

    void written()
    {
        if (!m_closing) {
            // Output drained: requests held back by the pending answers can be read now.
            readRequests();
        } else if (!m_shutDown && m_socket->bytesToWrite() == 0) {
            // Set first so the sending side is shut down only once, even if bytesWritten fires
            // again.
            m_shutDown = true;
#ifdef Q_OS_UNIX
            ::shutdown(int(m_socket->socketDescriptor()), SHUT_WR);
#else
            // Elsewhere disconnectFromHost closes the socket once pending data is written.
            m_socket->disconnectFromHost();
#endif
        }
    }

    void timedOut()
    {
        // Closing, or answers left untaken, when the clock runs out: abort drops the connection
        // without waiting further.
        if (m_closing || m_socket->bytesToWrite() > 0) {
            m_socket->abort();
            deleteLater();
        } else if (m_reader.isStarted()) {
            // A request under way is refused with 408; the close restarts the clock, and a further
            // timeout aborts.
            refuse(408, QStringLiteral("The request did not arrive whole within %1 ms").arg(m_timeoutMs));
        } else {
            // Idle between requests: an orderly close, after which disconnected deletes the
            // connection.
            m_socket->disconnectFromHost();
        }
    }

    QTcpSocket *m_socket;
    int m_timeoutMs;
    KTHttpRequestReader m_reader;
    QTimer m_clock;
    bool m_closing = false;
    bool m_shutDown = false;
};

} // namespace

KTPlannerServer::KTPlannerServer(QObject *parent)
    : QObject(parent)
{
    connect(&m_listener, &QTcpServer::newConnection, this, &KTPlannerServer::accept);
}

quint16 KTPlannerServer::listen(const QHostAddress &address, quint16 port)
{
    // With port 0 the system picks the port, and serverPort() reports the one chosen.
    return m_listener.listen(address, port) ? m_listener.serverPort() : 0;
}

void KTPlannerServer::setRequestTimeout(int milliseconds)
{
    // Values below 1 become 1 ms, so 0 or a negative value gives 1.
    m_requestTimeout = qMax(1, milliseconds);
}

void KTPlannerServer::accept()
{
    // Takes every pending connection per signal; each PlannerConnection is a child of the server
    // and deletes itself on disconnect or timeout.
    while (QTcpSocket *socket = m_listener.nextPendingConnection())
        new PlannerConnection(socket, m_requestTimeout, this);
}

KTPlannerServer::Answer KTPlannerServer::answer(const QByteArray &body)
{
    // answer() is public and static, so a body may come without the reader's limits; the limit is
    // checked here as well.
    if (body.size() > maxBody)
        return {413, errorBody(QStringLiteral("The request is larger than %1 bytes").arg(maxBody))};
    QString reason;
    // A body the parser refuses gives 400 with its reason; a valid request whose plan fails gives
    // 422.
    const std::optional<KTBetPlanner::Request> request = KTBetPlanner::parse(body, &reason);
    if (!request)
        return {400, errorBody(reason)};
    const std::optional<QList<int>> clicks = KTBetPlanner::plan(*request, &reason);
    if (!clicks)
        return {422, errorBody(reason)};
    QJsonArray items;
    for (const int id : *clicks)
        items.append(id);
    // On success, {"items":[...]} with the ids to click in the plan's order.
    return {200, QJsonDocument(QJsonObject{{QStringLiteral("items"), items}}).toJson(QJsonDocument::Compact)};
}

} // namespace KT
