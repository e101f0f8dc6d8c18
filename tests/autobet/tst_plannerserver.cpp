// The bet-planning service over HTTP on the loopback interface: plans, the
// statuses of what it refuses, and nothing served but POST /games/1.
#include "ktplannerserver.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QTest>

class TestPlannerServer : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void answers_data();
    void answers();
    void onlyThePlanPath();

private:
    QNetworkReply *send(const QByteArray &verb, const QString &path, const QByteArray &body);

    KT::KTPlannerServer m_server;
    QNetworkAccessManager m_network;
    quint16 m_port = 0;
};

void TestPlannerServer::initTestCase()
{
    m_port = m_server.listen();
    QVERIFY(m_port != 0);
}

QNetworkReply *TestPlannerServer::send(const QByteArray &verb, const QString &path, const QByteArray &body)
{
    QNetworkRequest request(QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(m_port).arg(path)));
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    QNetworkReply *reply = m_network.sendCustomRequest(request, verb, body);
    QSignalSpy finished(reply, &QNetworkReply::finished);
    if (!reply->isFinished())
        finished.wait(5000);
    return reply;
}

void TestPlannerServer::answers_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("items"); // the plan, compact JSON, for status 200

    const QByteArray chips = R"("jetonValues":[10,50,0,0,0,0,0,0])";
    QTest::newRow("a plan") << QByteArray(R"({"items":[{"id":17,"bet":70,"flags":0}],"toggleJetonMode":false,)" + chips
                                          + "}")
                            << 200 << QByteArray("[10002,17,10001,17,17]");
    QTest::newRow("nothing to bet") << QByteArray(R"({"items":[],)" + chips + "}") << 200 << QByteArray("[]");
    QTest::newRow("a stake the chips cannot make")
        << QByteArray(R"({"items":[{"id":17,"bet":15,"flags":0}],)" + chips + "}") << 422 << QByteArray();
    QTest::newRow("not JSON") << QByteArray("id=17&bet=70") << 400 << QByteArray();
    QTest::newRow("wrong types") << QByteArray(R"({"items":[{"id":"17","bet":"70"}],)" + chips + "}") << 400
                                 << QByteArray();
    QTest::newRow("too large to read") << QByteArray(KT::KTPlannerServer::maxBody + 1, ' ') << 413 << QByteArray();
}

void TestPlannerServer::answers()
{
    QFETCH(QByteArray, body);
    QFETCH(int, status);
    QFETCH(QByteArray, items);
    std::unique_ptr<QNetworkReply> reply(send("POST", QStringLiteral("/games/1"), body));
    QVERIFY(reply->isFinished());
    QCOMPARE(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), status);
    const QJsonObject answer = QJsonDocument::fromJson(reply->readAll()).object();
    if (status == 200)
        QCOMPARE(QJsonDocument(answer.value(QStringLiteral("items")).toArray()).toJson(QJsonDocument::Compact), items);
    else
        QVERIFY(!answer.value(QStringLiteral("error")).toString().isEmpty());
}

void TestPlannerServer::onlyThePlanPath()
{
    std::unique_ptr<QNetworkReply> get(send("GET", QStringLiteral("/games/1"), {}));
    QVERIFY(get->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() >= 400);
    std::unique_ptr<QNetworkReply> other(send("POST", QStringLiteral("/games/2"), "{}"));
    QCOMPARE(other->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 404);
}

QTEST_GUILESS_MAIN(TestPlannerServer)
#include "tst_plannerserver.moc"
