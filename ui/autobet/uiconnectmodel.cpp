#include "uiconnectmodel.h"

#include "ktbetplanner.h"
#include "ktplannerserver.h"

#include <QDebug>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMetaEnum>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPromise>

#include <memory>

/// The network thread's side: the client of the service and the planner
/// inside the program.
class PlanWorker : public QObject
{
public:
    quint16 start()
    {
        m_network = new QNetworkAccessManager(this);
        m_server = new KT::KTPlannerServer(this);
        return m_server->listen(); // 127.0.0.1, any free port
    }

    void request(const std::shared_ptr<QPromise<QList<int>>> &promise, const QUrl &url, const QByteArray &body,
                 int timeoutMs)
    {
        QNetworkRequest request(url);
        request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
        request.setTransferTimeout(timeoutMs); // a service that never answers is a network error
        // A bet now and then: no connection kept open between them.
        request.setRawHeader("Connection", "close");
        QNetworkReply *reply = m_network->post(request, body);
        connect(reply, &QNetworkReply::finished, this, [promise, reply] {
            reply->deleteLater();
            QList<int> clicks;
            if (reply->error() != QNetworkReply::NoError) {
                QString line = QStringLiteral("ERR ")
                               + QString::fromLatin1(
                                   QMetaEnum::fromType<QNetworkReply::NetworkError>().valueToKey(reply->error()));
                // The service's own reason, when it gave one (a stake the chips cannot make).
                const QJsonObject answer = QJsonDocument::fromJson(reply->read(64 * 1024)).object();
                if (const QString why = answer.value(QStringLiteral("error")).toString(); !why.isEmpty())
                    line += QStringLiteral(": ") + why.left(300);
                qWarning().noquote() << line;
            } else {
                const QByteArray answer = reply->readAll();
                qDebug().noquote() << QStringLiteral("RESP ") + QString::fromUtf8(answer);
                QString reason;
                // The reply moves the player's mouse: only a plan of the table's own spots is taken.
                if (std::optional<QList<int>> plan = KT::KTBetPlanner::parseReply(answer, &reason))
                    clicks = *plan;
                else
                    qWarning().noquote() << QStringLiteral("Plan refused: ") + reason;
            }
            promise->addResult(clicks);
            promise->finish();
        });
    }

private:
    QNetworkAccessManager *m_network = nullptr;
    KT::KTPlannerServer *m_server = nullptr;
};

UIConnectModel::UIConnectModel(QObject *parent)
    : QObject(parent)
    , m_worker(new PlanWorker)
{
    m_thread.setObjectName(QStringLiteral("network"));
    m_worker->moveToThread(&m_thread);
    connect(&m_thread, &QThread::finished, m_worker, &QObject::deleteLater);
    m_thread.start();
    QMetaObject::invokeMethod(
        m_worker, [this] { m_embeddedPort = m_worker->start(); }, Qt::BlockingQueuedConnection);
    if (m_embeddedPort == 0)
        qWarning("The bet planner inside the program could not listen on 127.0.0.1");
}

UIConnectModel::~UIConnectModel()
{
    m_thread.quit();
    m_thread.wait();
}

void UIConnectModel::setPlannerUrl(const QString &url)
{
    if (url.trimmed() == m_externalUrl)
        return;
    m_externalUrl = url.trimmed();
    Q_EMIT plannerUrlChanged();
}

QString UIConnectModel::plannerUrl() const
{
    return m_externalUrl.isEmpty() ? QStringLiteral("http://127.0.0.1:%1").arg(m_embeddedPort) : m_externalUrl;
}

QFuture<QList<int>> UIConnectModel::requestPlan(const QByteArray &body, int timeoutMs)
{
    auto promise = std::make_shared<QPromise<QList<int>>>();
    QFuture<QList<int>> future = promise->future();
    promise->start();
    QUrl url(plannerUrl());
    url.setPath(QStringLiteral("/games/1"));
    QMetaObject::invokeMethod(
        m_worker, [worker = m_worker, promise, url, body, timeoutMs] { worker->request(promise, url, body, timeoutMs); },
        Qt::QueuedConnection);
    return future;
}
