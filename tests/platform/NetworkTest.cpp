/*
 * Runs the Qt network layer against real servers on the loopback address, first with plain sockets
 * and then with HTTP and HTTPS. RealNetwork listens, connects a client socket and notes its
 * callbacks in heard. RealWeb builds on it with a small server that answers from a table of
 * replies and remembers the last request, while start and fetch turn the result of a request into
 * one line of text. Timeouts run on a manual clock, and real traffic is awaited through waitFor.
 */
#include "platform/net/QtNetwork.h"
#include "platform/net/Url.h"
#include "support/waitUntil.h"

#include <QProcess>
#include <QScopeGuard>
#include <QSslKey>
#include <QSslServer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>
#include <gmock/gmock.h>

namespace kestrova {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

TEST(Url, TellsWebAddressesAndTheirOrigins) {
    for (const char* other : {"", "file:///etc/passwd", "ftp://a/", "http:///path", "//a/b", "data:,x", "a.png"})
        EXPECT_FALSE(Url::isWebAddress(other)) << other;
    // Scheme and host compare without regard to case, and 443 is the port that https implies.
    EXPECT_TRUE(Url::sameOrigin("HTTPS://a.com", "https://A.com:443/x?y"));
    // These differ in scheme, in port, in a host that merely begins with a.com, and in an a.com
    // that is only the user name before the real host.
    for (const char* other : {"http://a.com/", "https://a.com:8/", "https://a.com.evil.org/", "https://a.com@evil.org"})
        EXPECT_FALSE(Url::sameOrigin("https://a.com", other)) << other;
}

class RealNetwork : public testing::Test {
protected:
    RealNetwork() {
        server.listen(QHostAddress::LocalHost);
        // The system picks a free port. It is kept here because a closed server no longer reports
        // one, and a later test connects to the port after closing.
        port = server.serverPort();
        socket->onConnect = [this] { heard.emplace_back("connected"); };
        socket->onData = [this](std::string_view bytes) { heard.emplace_back(bytes); };
        socket->onClose = [this] { heard.emplace_back("closed"); };
        socket->onError = [this](const std::string&) { heard.emplace_back("error"); };
    }

    // Throws instead of noting a failed expectation, so a test ends here and does not go on with a
    // peer or a result that never came.
    void waitFor(const std::function<bool()>& condition) {
        if (!waitUntil(clock, condition))
            throw std::runtime_error("waited in vain");
    }

    // The returned socket belongs to the server, so the reference must not outlive it.
    QTcpSocket& nextPeer() {
        waitFor([&] { return server.hasPendingConnections(); });
        return *server.nextPendingConnection();
    }

    QTcpSocket& connectedPeer() {
        socket->connect("127.0.0.1", port);
        waitFor([&] { return socket->connected(); });
        return nextPeer();
    }

    ManualClock clock;
    QtNetwork network;
    QTcpServer server;
    int port = 0;
    std::unique_ptr<Socket> socket = network.makeSocket();
    std::vector<std::string> heard;
};

TEST_F(RealNetwork, ThePeersLastWordsComeBeforeItsClose) {
    QTcpSocket& peer = connectedPeer();
    peer.write("bye");
    // Qt closes only after the pending bytes are written, so data and close can reach the client
    // close together; the data must still be handed over first.
    peer.disconnectFromHost();
    waitFor([&] { return !socket->connected(); });
    EXPECT_THAT(heard, ElementsAre("connected", "bye", "closed"));
}

TEST_F(RealNetwork, ALocalCloseSendsWhatWasWrittenAndHearsNoMore) {
    QTcpSocket& peer = connectedPeer();
    socket->write("leaving");
    // Closing straight after the write must not drop the bytes that are still waiting.
    socket->close();
    waitFor([&] { return peer.state() == QAbstractSocket::UnconnectedState; });
    EXPECT_EQ(peer.readAll().toStdString(), "leaving");

    // The same socket can connect again. The list holds two connections and no "closed" between
    // them, since a close from this side is not announced.
    connectedPeer();
    EXPECT_THAT(heard, ElementsAre("connected", "connected"));
}

TEST_F(RealNetwork, ASocketMayBeDestroyedByItsCallback) {
    // Destroys the socket while its own callback is running; afterwards no "closed" may be
    // reported for it.
    socket->onData = [&](std::string_view) { socket.reset(); };
    QTcpSocket& peer = connectedPeer();
    peer.write("bye");
    peer.disconnectFromHost();
    waitFor([&] { return !socket && peer.state() == QAbstractSocket::UnconnectedState; });
    EXPECT_THAT(heard, ElementsAre("connected"));
}

TEST_F(RealNetwork, AFailedAttemptIsReportedOnceAndLater) {
    socket->connect("127.0.0.1", port);
    // The clock jumps the full limit before a connection has been reported, so the attempt ends as
    // one error.
    clock.advance(socket->connectTimeout);
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("error"));

    server.close();
    // The first port has no listener any more and the second is above 65535, the highest there is.
    // Both must fail after connect has returned, and the further minute shows that the timeout
    // does not report the same attempt again.
    for (const int deadPort : {port, 70000}) {
        socket->connect("127.0.0.1", deadPort);
        EXPECT_TRUE(heard.empty());
        waitFor([&] { return !heard.empty(); });
        clock.advance(1min);
        EXPECT_THAT(std::exchange(heard, {}), ElementsAre("error"));
    }
}

class RealWeb : public RealNetwork {
protected:
    RealWeb() { serveFrom(server); }

    // Takes all waiting connections at each signal. Works for the plain and the TLS server alike,
    // as both are a QTcpServer.
    void serveFrom(QTcpServer& door) {
        QObject::connect(&door, &QTcpServer::pendingConnectionAvailable, [this, &door] {
            while (QTcpSocket* const peer = door.nextPendingConnection())
                QObject::connect(peer, &QTcpSocket::readyRead, [this, peer] { answer(*peer); });
        });
    }

    void answer(QTcpSocket& peer) {
        // Only peeks, so a request that arrives in pieces is seen from its beginning each time
        // more bytes come.
        const QByteArray request = peer.peek(peer.bytesAvailable());
        // A GET ends with an empty line, while a POST that ends with one still lacks its body.
        // Both a GET without that line and a POST with nothing after it wait for more.
        if (request.endsWith("\r\n\r\n") == request.startsWith("POST"))
            return;
        // Noted before the reply is looked up, so a test can also see a request that gets no
        // answer.
        lastRequest = request.toStdString();
        lastPeer = &peer;
        // The second word of the request line is its target. Only its path counts, so "/page?x=1"
        // finds the reply for "/page".
        const auto reply = replies.find(QUrl{request.split(' ').at(1)}.path().toStdString());
        if (reply == replies.end())
            return;
        peer.write(("HTTP/1.1 " + reply->second).c_str());
        // The close marks the end of the body for replies that give no Content-Length.
        peer.disconnectFromHost();
    }

    // A bare path is completed with the address of the plain server; a full address is sent as it
    // is.
    void start(HttpRequest request) {
        if (request.url.starts_with('/'))
            request.url = "http://127.0.0.1:" + std::to_string(port) + request.url;
        outcome.clear();
        load = network.send(request, {.onComplete = [this](const std::string& bytes) { outcome = "ok " + bytes; },
                                      .onError = [this](const std::string& reason) { outcome = "failed " + reason; }});
        // Neither callback may run inside send, not even for an address that is refused at once.
        EXPECT_EQ(outcome, "");
    }

    std::string fetch(HttpRequest request) {
        start(std::move(request));
        waitFor([&] { return !load.active(); });
        return outcome;
    }

    /// By path, from the status on; any other path gets no answer.
    std::map<std::string, std::string> replies;
    std::string lastRequest;
    QTcpSocket* lastPeer = nullptr;
    Handle load;
    std::string outcome;
};

TEST_F(RealWeb, VariablesTravelInTheQueryOrTheBodyAndCookiesNever) {
    replies["/page"] = "200 OK\r\nSet-Cookie: id=1\r\n\r\nhello";
    const UrlVariables variables{{"a b", "é+&="}, {"empty", ""}};
    EXPECT_EQ(fetch({.url = "/page?x=1", .variables = variables}), "ok hello");
    // The variables follow the existing query. The space becomes %20, é its two UTF-8 bytes, and
    // the signs +, & and = are escaped so that they cannot split a value; an empty value keeps its
    // equals sign.
    EXPECT_THAT(lastRequest, StartsWith("GET /page?x=1&a%20b=%C3%A9%2B%26%3D&empty= HTTP"));

    EXPECT_EQ(fetch({.url = "/page", .method = HttpRequest::Method::post, .variables = variables}), "ok hello");
    // The same encoding goes into the body and the address stays bare. The cookie set by the first
    // reply must not come back here.
    EXPECT_THAT(lastRequest, AllOf(StartsWith("POST /page HTTP"), HasSubstr("x-www-form-urlencoded"),
                                   Not(HasSubstr("Cookie")), EndsWith("\r\na%20b=%C3%A9%2B%26%3D&empty=")));
}

TEST_F(RealWeb, ARedirectOnTheWebIsFollowed) {
    // The target is relative and is resolved against the same server. Connection: close keeps the
    // client from sending its next request on the connection that answer ends, and the body
    // "moved" is not part of the result.
    replies["/old"] = "302 Found\r\nLocation: /new\r\nConnection: close\r\nContent-Length: 5\r\n\r\nmoved";
    replies["/new"] = "200 OK\r\n\r\nhere";
    EXPECT_EQ(fetch({.url = "/old"}), "ok here");
}

TEST_F(RealWeb, AFailureNeverQuotesTheVariables) {
    // The four ways to fail are an error status, a redirect to a local file, a body of 21 bytes
    // against a limit of 10, and a body that ends after 3 of its 9 announced bytes.
    for (const char* reply : {"404 Not Found\r\n\r\nno", "302 Found\r\nLocation: file:///etc/passwd\r\n\r\n",
                              "200 OK\r\n\r\nlonger than the limit", "200 OK\r\nContent-Length: 9\r\n\r\ncut"}) {
        replies["/page"] = reply;
        EXPECT_THAT(fetch({.url = "/page", .variables = {{"token", "hush"}}, .maxBytes = 10}),
                    AllOf(StartsWith("failed"), Not(HasSubstr("hush"))))
            << reply;
    }
    EXPECT_EQ(fetch({.url = "file:///etc/passwd"}), "failed not a web address");
}

/// A server's configuration, with a new certificate for 127.0.0.1 that nobody has signed but itself.
QSslConfiguration selfSigned() {
    QProcess openssl;
    // Writes the key and the certificate to the same output, from which each Qt class below reads
    // its own block. The key stays without a password because none is given when it is read, and
    // the address goes into subjectAltName, where the host is checked.
    openssl.startCommand("openssl req -x509 -nodes -newkey ec -pkeyopt ec_paramgen_curve:P-256 -keyout - "
                         "-subj /CN=test -addext subjectAltName=IP:127.0.0.1");
    EXPECT_TRUE(openssl.waitForFinished());
    const QByteArray pem = openssl.readAllStandardOutput();
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.setLocalCertificate(QSslCertificate{pem});
    configuration.setPrivateKey(QSslKey{pem, QSsl::Ec});
    // Applies to the server's end: it asks its clients for no certificate.
    configuration.setPeerVerifyMode(QSslSocket::VerifyNone);
    return configuration;
}

TEST_F(RealWeb, NothingIsSentUnlessTheCertificateIsTrustedAndNamesTheHost) {
    QSslServer secure;
    secure.setSslConfiguration(selfSigned());
    secure.listen(QHostAddress::LocalHost);
    serveFrom(secure);
    replies["/page"] = "200 OK\r\nContent-Length: 5\r\n\r\nhello";
    const auto fetchFrom = [&](const std::string& host) {
        return fetch({.url = "https://" + host + ':' + std::to_string(secure.serverPort()) + "/page"});
    };
    EXPECT_EQ(fetchFrom("127.0.0.1"), "failed SslHandshakeFailedError");

    QSslConfiguration trusting = QSslConfiguration::defaultConfiguration();
    // The default configuration holds for the whole process, so the guard puts it back even if a
    // wait throws. Its copy is taken before the certificate is added.
    const auto restore = qScopeGuard([former = trusting] { QSslConfiguration::setDefaultConfiguration(former); });
    trusting.setCaCertificates({secure.sslConfiguration().localCertificate()});
    QSslConfiguration::setDefaultConfiguration(trusting);
    EXPECT_EQ(fetchFrom("localhost"), "failed SslHandshakeFailedError");
    // After two failed handshakes the server has not received a single request.
    EXPECT_EQ(lastRequest, "");

    // The first connection would otherwise be used again, with the trust that it was made with.
    QSslServer second;
    second.setSslConfiguration(secure.sslConfiguration());
    second.listen(QHostAddress::LocalHost);
    serveFrom(second);
    EXPECT_EQ(fetch({.url = "https://127.0.0.1:" + std::to_string(second.serverPort()) + "/page"}), "ok hello");
}

TEST_F(RealWeb, ARequestEndsWithItsHandleOrItsTime) {
    start({.url = "/unwanted"});
    // Waits until the request has reached the server, so that the cancel meets an open connection.
    // The server must then see it close, and no callback may run.
    waitFor([&] { return lastPeer != nullptr; });
    load.cancel();
    waitFor([&] { return lastPeer->state() == QAbstractSocket::UnconnectedState; });
    EXPECT_EQ(outcome, "");

    start({.url = "/silent", .timeout = 5s});
    clock.advance(5s);
    EXPECT_EQ(outcome, "failed request timed out");
}

} // namespace
} // namespace kestrova
