#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace KT {

/// Reads HTTP/1.x requests from a stream of bytes as they arrive, within
/// limits: the head (request line and headers) and the body, the latter
/// refused from its announced length before any of it is kept.
class KTHttpRequestReader
{
public:
    enum class Step {
        More,    // every byte given was taken; the request goes on
        Head,    // the head is read (its fields are known); the body follows
        Done,    // the request is whole; call next() before the following one
        Refused, // not a request within the limits: status() and reason() say why
    };

    KTHttpRequestReader(qsizetype maxHead, qsizetype maxBody);

    /// Takes bytes from the front of input, up to the end of one step.
    Step read(QByteArrayView &input);
    /// Forgets the request read, for the next one on the same connection.
    void next();

    /// Some byte of a request has come and the request is not yet whole.
    bool isStarted() const { return m_stage != Stage::Start && m_stage != Stage::Finished; }

    const QByteArray &method() const { return m_method; }
    const QByteArray &target() const { return m_target; }
    /// The target's path, without its query.
    QByteArray path() const;
    /// The client keeps the connection for another request.
    bool keepAlive() const { return m_keepAlive; }
    /// The client waits for a "100 Continue" before it sends the body.
    bool expectsContinue() const { return m_expectsContinue; }
    bool hasBody() const { return m_chunked || m_length > 0; }
    const QByteArray &body() const { return m_body; }

    int status() const { return m_status; }
    const QString &reason() const { return m_reason; }

private:
    enum class Stage { Start, Head, Body, ChunkSize, ChunkData, ChunkEnd, Trailer, HeadRead, Finished, Failed };

    Step refuse(int status, const QString &reason);
    Step readHead(QByteArrayView &input);
    Step parseHead();
    Step readLine(QByteArrayView &input, qsizetype limit, bool *complete);
    /// Takes what input holds of the m_length body bytes still expected; true once all came.
    bool takeBody(QByteArrayView &input);

    qsizetype m_maxHead;
    qsizetype m_maxBody;
    Stage m_stage = Stage::Start;
    QByteArray m_buffer; // the head, or the chunk line, read so far
    qsizetype m_trailerSize = 0;
    qsizetype m_length = 0; // the body's announced length, or what is left of a chunk
    bool m_chunked = false;
    QByteArray m_method;
    QByteArray m_target;
    bool m_keepAlive = true;
    bool m_expectsContinue = false;
    QByteArray m_body;
    int m_status = 0;
    QString m_reason;
};

} // namespace KT
