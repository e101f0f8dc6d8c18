#include "ktplannerserver.h"

#include "ktbetplanner.h"

#include <QDebug>
#include <QHttpServerRequest>
#include <QJsonArray>
#include <QJsonObject>

namespace KT {

namespace {

QHttpServerResponse error(const QString &message, QHttpServerResponse::StatusCode status)
{
    return QHttpServerResponse(QJsonObject{{QStringLiteral("error"), message}}, status);
}

} // namespace

KTPlannerServer::KTPlannerServer(QObject *parent)
    : QObject(parent)
{
    m_server.route(QStringLiteral("/games/1"), QHttpServerRequest::Method::Post,
                   [](const QHttpServerRequest &request) { return answer(request.body()); });
}

quint16 KTPlannerServer::listen(const QHostAddress &address, quint16 port)
{
    return m_server.listen(address, port);
}

QHttpServerResponse KTPlannerServer::answer(const QByteArray &body)
{
    using Status = QHttpServerResponse::StatusCode;
    if (body.size() > maxBody)
        return error(QStringLiteral("The request is larger than %1 bytes").arg(maxBody), Status::PayloadTooLarge);
    QString reason;
    const std::optional<KTBetPlanner::Request> request = KTBetPlanner::parse(body, &reason);
    if (!request)
        return error(reason, Status::BadRequest);
    const std::optional<QList<int>> clicks = KTBetPlanner::plan(*request, &reason);
    if (!clicks)
        return error(reason, Status::UnprocessableEntity);
    QJsonArray items;
    for (const int id : *clicks)
        items.append(id);
    return QHttpServerResponse(QJsonObject{{QStringLiteral("items"), items}});
}

} // namespace KT
