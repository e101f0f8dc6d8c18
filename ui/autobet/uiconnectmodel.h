#pragma once

#include <QFuture>
#include <QObject>
#include <QThread>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

class PlanWorker;

/// The connection to the bet-planning service. Requests run on a network
/// thread of their own, which also serves the planner inside the program on
/// the loopback interface; the caller gets the plan through a future.
class UIConnectModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The facade's connection")
    /// The service asked for plans.
    Q_PROPERTY(QString plannerUrl READ plannerUrl NOTIFY plannerUrlChanged)

public:
    explicit UIConnectModel(QObject *parent = nullptr);
    ~UIConnectModel() override;

    /// Another service than the one inside the program ("" for that one).
    void setPlannerUrl(const QString &url);
    QString plannerUrl() const;
    /// The port of the planner inside the program, on 127.0.0.1 (0 if it could not listen).
    quint16 embeddedPort() const { return m_embeddedPort; }

    /// Asks for the click plan of a request body. The future ends with the
    /// clicks, or with none (logged) on a network error, a time-out or a
    /// reply that is not a plan.
    QFuture<QList<int>> requestPlan(const QByteArray &body, int timeoutMs);

Q_SIGNALS:
    void plannerUrlChanged();

private:
    QThread m_thread;
    PlanWorker *m_worker = nullptr; // lives on m_thread
    quint16 m_embeddedPort = 0;
    QString m_externalUrl;
};
