// The bet-planning service over HTTP on the loopback interface: plans, the
// statuses of what it refuses, nothing served but POST /games/1, and the
// limits that keep a client from holding it: a body refused from its
// announced length, connections closed when a request stops arriving.
#include "ktplannerserver.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QTcpSocket>
#include <QTest>

namespace {

const QByteArray chips = R"("jetonValues":[10,50,0,0,0,0,0,0])";
const QByteArray plan = R"({"items":[{"id":17,"bet":70,"flags":0}],"toggleJetonMode":false,)" + chips + "}";
const QByteArray planAnswer = "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: 32\r\n\r\n"
                              R"({"items":[10002,17,10001,17,17]})";

QByteArray post(const QByteArray &body, const QByteArray &headers = {})
{
    return "POST /games/1 HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/json\r\n" + headers
           + "Content-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body;
}

QByteArray head(const QByteArray &headers)
{
    return "POST /games/1 HTTP/1.1\r\nHost: 127.0.0.1\r\n" + headers + "\r\n";
}

// The whole answers in the bytes received, each with its head and its body.
QByteArrayList splitAnswers(const QByteArray &bytes)
{
    QByteArrayList answers;
    qsizetype at = 0;
    for (;;) {
        const qsizetype end = bytes.indexOf("\r\n\r\n", at);
        if (end < 0)
            return answers;
        qsizetype length = 0;
        for (const QByteArray &line : bytes.mid(at, end - at).split('\n'))
            if (line.toLower().startsWith("content-length:"))
                length = line.mid(15).trimmed().toLongLong();
        if (bytes.size() < end + 4 + length)
            return answers;
        answers << bytes.mid(at, end + 4 + length - at);
        at = end + 4 + length;
    }
}

// A client on a bare socket, to send what a well-behaved client would not.
class RawClient
{
public:
    explicit RawClient(quint16 port)
    {
        QObject::connect(&m_socket, &QTcpSocket::readyRead, [this] { m_received += m_socket.readAll(); });
        m_socket.connectToHost(QHostAddress(QHostAddress::LocalHost), port);
    }
    bool connected() { return m_socket.waitForConnected(5000); }
    void send(const QByteArray &bytes) { m_socket.write(bytes); }
    QByteArrayList answers() const { return splitAnswers(m_received); }
    const QByteArray &received() const { return m_received; }
    bool closed() const { return m_socket.state() == QAbstractSocket::UnconnectedState; }

private:
    QTcpSocket m_socket;
    QByteArray m_received;
};

} // namespace

class TestPlannerServer : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void answers_data();
    void answers();
    void onlyThePlanPath_data();
    void onlyThePlanPath();
    void exchanges_data();
    void exchanges();
    void closedWhenARequestStops_data();
    void closedWhenARequestStops();

private:
    QNetworkReply *send(const QByteArray &verb, const QString &path, const QByteArray &body);

    KT::KTPlannerServer m_server;
    // Gives up on a request after a fifth of a second, so that a test does not wait for the usual limit.
    KT::KTPlannerServer m_impatient;
    QNetworkAccessManager m_network;
    quint16 m_port = 0;
    quint16 m_impatientPort = 0;
};

void TestPlannerServer::initTestCase()
{
    // Long enough that no connection the tests see closed was closed by the clock.
    m_server.setRequestTimeout(60'000);
    m_port = m_server.listen();
    QVERIFY(m_port != 0);
    m_impatient.setRequestTimeout(200);
    m_impatientPort = m_impatient.listen();
    QVERIFY(m_impatientPort != 0);
}

QNetworkReply *TestPlannerServer::send(const QByteArray &verb, const QString &path, const QByteArray &body)
{
    QNetworkRequest request(QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(m_port).arg(path)));
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    // A custom HEAD would wait for the body its length announces.
    QNetworkReply *reply = verb == "HEAD" ? m_network.head(request) : m_network.sendCustomRequest(request, verb, body);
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

    QTest::newRow("a plan") << plan << 200 << QByteArray("[10002,17,10001,17,17]");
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

void TestPlannerServer::onlyThePlanPath_data()
{
    QTest::addColumn<QByteArray>("verb");
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("allow");

    QTest::newRow("GET the plan") << QByteArray("GET") << QStringLiteral("/games/1") << 405 << QByteArray("POST");
    QTest::newRow("HEAD the plan") << QByteArray("HEAD") << QStringLiteral("/games/1") << 405 << QByteArray("POST");
    QTest::newRow("PUT a plan") << QByteArray("PUT") << QStringLiteral("/games/1") << 405 << QByteArray("POST");
    QTest::newRow("DELETE the plan") << QByteArray("DELETE") << QStringLiteral("/games/1") << 405 << QByteArray("POST");
    QTest::newRow("POST elsewhere") << QByteArray("POST") << QStringLiteral("/games/2") << 404 << QByteArray();
    QTest::newRow("GET elsewhere") << QByteArray("GET") << QStringLiteral("/") << 404 << QByteArray();
    QTest::newRow("below the plan") << QByteArray("POST") << QStringLiteral("/games/1/2") << 404 << QByteArray();
}

void TestPlannerServer::onlyThePlanPath()
{
    QFETCH(QByteArray, verb);
    QFETCH(QString, path);
    QFETCH(int, status);
    QFETCH(QByteArray, allow);
    std::unique_ptr<QNetworkReply> reply(send(verb, path, verb == "POST" || verb == "PUT" ? "{}" : ""));
    QVERIFY(reply->isFinished());
    QCOMPARE(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), status);
    QCOMPARE(reply->rawHeader("Allow"), allow);
}

void TestPlannerServer::exchanges_data()
{
    QTest::addColumn<QByteArray>("request");
    // Each answer whole, or only its status line for those whose text may change.
    QTest::addColumn<QByteArrayList>("answers");
    QTest::addColumn<bool>("closes");

    // What clients rely on, byte for byte.
    QTest::newRow("a plan") << post(plan) << QByteArrayList{planAnswer} << false;
    QTest::newRow("two plans on one connection") << post(plan) + post(plan) << QByteArrayList{planAnswer, planAnswer}
                                                 << false;
    QTest::newRow("a plan in chunks")
        << head("Transfer-Encoding: chunked\r\n") + "10\r\n" + plan.left(16) + "\r\n"
               + QByteArray::number(plan.size() - 16, 16) + ";x=y\r\n" + plan.mid(16) + "\r\n0\r\nTrailer: 1\r\n\r\n"
        << QByteArrayList{planAnswer} << false;
    QTest::newRow("a plan, then the connection closed") << post(plan, "Connection: close\r\n")
                                                        << QByteArrayList{planAnswer} << true;
    QTest::newRow("a plan from an HTTP/1.0 client") << QByteArray(post(plan)).replace("HTTP/1.1", "HTTP/1.0")
                                                    << QByteArrayList{planAnswer} << true;
    QTest::newRow("a plan asked to continue first")
        << post(plan, "Expect: 100-continue\r\n") << QByteArrayList{"HTTP/1.1 100 Continue\r\n\r\n", planAnswer}
        << false;

    // Refused as soon as the head is read: no body is sent.
    const QByteArray tooLarge = "HTTP/1.1 413 Request Entity Too Large";
    QTest::newRow("a length over the limit")
        << head("Content-Length: " + QByteArray::number(KT::KTPlannerServer::maxBody + 1) + "\r\n")
        << QByteArrayList{tooLarge} << true;
    QTest::newRow("a hundred megabytes announced") << head("Content-Length: 104857600\r\n") << QByteArrayList{tooLarge}
                                                   << true;
    QTest::newRow("a length beyond any number")
        << head("Content-Length: 99999999999999999999999999999999\r\n") << QByteArrayList{tooLarge} << true;
    QTest::newRow("too large to continue") << head("Expect: 100-continue\r\nContent-Length: 104857600\r\n")
                                           << QByteArrayList{tooLarge} << true;
    QTest::newRow("a chunk over the limit") << head("Transfer-Encoding: chunked\r\n") + "100001\r\n"
                                            << QByteArrayList{tooLarge} << true;
    QTest::newRow("chunks adding up over the limit")
        << head("Transfer-Encoding: chunked\r\n") + "80000\r\n" + QByteArray(0x80000, ' ') + "\r\n80001\r\n"
        << QByteArrayList{tooLarge} << true;

    const QByteArray badRequest = "HTTP/1.1 400 Bad Request";
    QTest::newRow("not HTTP") << QByteArray("hello\r\n\r\n") << QByteArrayList{badRequest} << true;
    QTest::newRow("another protocol version") << QByteArray("POST /games/1 HTTP/2.0\r\n\r\n")
                                              << QByteArrayList{badRequest} << true;
    QTest::newRow("a header without colon") << head("Content-Length 10\r\n") << QByteArrayList{badRequest} << true;
    QTest::newRow("a space before the colon") << head("Content-Length : 10\r\n") << QByteArrayList{badRequest} << true;
    QTest::newRow("a folded header") << head("X-A: 1\r\n  2\r\n") << QByteArrayList{badRequest} << true;
    QTest::newRow("a length that is not a number") << head("Content-Length: 1e3\r\n") << QByteArrayList{badRequest}
                                                   << true;
    QTest::newRow("two different lengths") << head("Content-Length: 3\r\nContent-Length: 4\r\n")
                                           << QByteArrayList{badRequest} << true;
    QTest::newRow("a length and chunks") << head("Content-Length: 3\r\nTransfer-Encoding: chunked\r\n")
                                         << QByteArrayList{badRequest} << true;
    QTest::newRow("another transfer coding") << head("Transfer-Encoding: gzip\r\n") << QByteArrayList{badRequest}
                                             << true;
    QTest::newRow("a chunk size that is not one") << head("Transfer-Encoding: chunked\r\n") + "zz\r\n"
                                                  << QByteArrayList{badRequest} << true;
    QTest::newRow("a head too large") << "POST /games/1 HTTP/1.1\r\nX-A: "
                                             + QByteArray(KT::KTPlannerServer::maxHead + 1, 'a')
                                      << QByteArrayList{"HTTP/1.1 431 Request Header Fields Too Large"} << true;
}

void TestPlannerServer::exchanges()
{
    QFETCH(QByteArray, request);
    QFETCH(QByteArrayList, answers);
    QFETCH(bool, closes);
    RawClient client(m_port);
    QVERIFY(client.connected());
    client.send(request);
    QTRY_COMPARE(client.answers().size(), answers.size());
    for (qsizetype i = 0; i < answers.size(); ++i) {
        const QByteArray answer = client.answers().at(i);
        QCOMPARE(answers.at(i).contains("\r\n\r\n") ? answer : answer.left(answer.indexOf("\r\n")), answers.at(i));
    }
    if (closes)
        QTRY_VERIFY(client.closed());
    else
        QVERIFY(!client.closed());
    QCOMPARE(client.answers().size(), answers.size());
}

void TestPlannerServer::closedWhenARequestStops_data()
{
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<QByteArrayList>("answers"); // their status lines

    const QByteArray timedOut = "HTTP/1.1 408 Request Timeout";
    QTest::newRow("nothing sent") << QByteArray() << QByteArrayList{};
    QTest::newRow("nothing more after a plan") << post(plan) << QByteArrayList{"HTTP/1.1 200 OK"};
    QTest::newRow("a request line cut short") << QByteArray("POST /gam") << QByteArrayList{timedOut};
    QTest::newRow("a head cut short") << head("Content-Le") << QByteArrayList{timedOut};
    QTest::newRow("a body cut short") << post(plan).chopped(10) << QByteArrayList{timedOut};
    QTest::newRow("chunks cut short") << head("Transfer-Encoding: chunked\r\n") + "10\r\n" + plan.left(16) + "\r\n"
                                      << QByteArrayList{timedOut};
    QTest::newRow("a second request cut short") << post(plan) + post(plan).left(20)
                                                << QByteArrayList{"HTTP/1.1 200 OK", timedOut};
}

void TestPlannerServer::closedWhenARequestStops()
{
    QFETCH(QByteArray, request);
    QFETCH(QByteArrayList, answers);
    RawClient client(m_impatientPort);
    QVERIFY(client.connected());
    client.send(request);
    QTRY_VERIFY(client.closed());
    QByteArrayList statuses;
    for (const QByteArray &answer : client.answers())
        statuses << answer.left(answer.indexOf("\r\n"));
    QCOMPARE(statuses, answers);
}

QTEST_GUILESS_MAIN(TestPlannerServer)
#include "tst_plannerserver.moc"
