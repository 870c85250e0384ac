/*
 * Implements sockets and HTTP loads on top of Qt's asynchronous classes. Qt's signals are
 * connected as queued, so that a step runs from the event loop and not inside the call that caused
 * it. By then the connection or load may be over, so each delivery first checks that it is still
 * wanted. Both kinds let go of their Qt object before they report an end, which leaves a callback
 * free to start anew or to drop its owner.
 */
#include "platform/net/QtNetwork.h"

#include "platform/events/EventLoop.h"
#include "platform/net/Load.h"
#include "platform/net/Url.h"

#include <QHostAddress>
#include <QMetaEnum>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QPointer>
#include <QTcpSocket>

namespace kestrova {
namespace {

bool isLoopback(const QString& host) {
    return host == "localhost" || QHostAddress{host}.isLoopback();
}

/// The system's proxies. Asking for them can take long, so loopback addresses do not.
class ProxyFactory final : public QNetworkProxyFactory {
public:
    QList<QNetworkProxy> queryProxy(const QNetworkProxyQuery& query) override {
        if (isLoopback(query.peerHostName()))
            return {QNetworkProxy::NoProxy};
        return systemProxyForQuery(query);
    }
};

class QtSocket final : public Socket {
public:
    explicit QtSocket(QObject& owner) : _owner(&owner) {}
    ~QtSocket() override { close(); }

    void connect(const std::string& host, int port) override {
        // Connecting again drops the earlier connection without a callback.
        close();
        // A port such as 70000 does not fit in 16 bits. The failure goes through a timer of 0 ms,
        // so that onError does not run inside connect.
        if (!std::in_range<quint16>(port)) {
            _deadline = after(0ms, [this] { fail("no such port"); });
            return;
        }
        _link = new QTcpSocket{_owner};
        _current = std::make_shared<bool>();
        subscribe(&QTcpSocket::connected, &QtSocket::established);
        subscribe(&QTcpSocket::readyRead, &QtSocket::read);
        subscribe(&QTcpSocket::errorOccurred, &QtSocket::ended);
        _deadline = after(connectTimeout, [this] { fail("connection timed out"); });

        const QString name = QString::fromStdString(host);
        // ProxyFactory serves only the HTTP manager, so a socket has to opt out by itself.
        if (isLoopback(name))
            _link->setProxy(QNetworkProxy::NoProxy);
        _link->connectToHost(name, static_cast<quint16>(port));
    }

    void close() override {
        _deadline.cancel();
        // Dropping the token silences the signals that are already queued for this link.
        _current.reset();
        _connected = false;
        QTcpSocket* const link = std::exchange(_link, nullptr);
        if (!link)
            return;
        // An open link is left to send what is still buffered and deletes itself once
        // disconnected. The signal is connected first, because the disconnection may happen at
        // once. Any other link has nothing worth waiting for.
        if (link->state() == QAbstractSocket::ConnectedState) {
            QObject::connect(link, &QTcpSocket::disconnected, link, &QObject::deleteLater);
            link->disconnectFromHost();
        } else {
            link->abort();
            link->deleteLater();
        }
    }

    bool connected() const override { return _connected; }

    void write(std::string_view bytes) override {
        // Both are checked, because _connected follows the queued signals and can lag behind the
        // real state of the link. Bytes written while there is no connection are dropped.
        if (!_connected || !_link || _link->state() != QAbstractSocket::ConnectedState)
            return;
        _link->write(bytes.data(), std::ssize(bytes));
        _link->flush();
    }

private:
    /// Queued, because Qt raises some signals inside the call that causes them.
    template <class Signal>
    void subscribe(Signal signal, void (QtSocket::*step)()) {
        // The token also guards the bare this: the destructor calls close, so a live token means a
        // live socket.
        const auto deliver = [this, step, current = std::weak_ptr{_current}] {
            if (!current.expired())
                EventLoop::call([&] { (this->*step)(); });
        };
        QObject::connect(_link.data(), signal, _link.data(), deliver, Qt::QueuedConnection);
    }

    /// The callback is a copy, since it may destroy the socket.
    template <class... Args>
    static void report(std::function<void(Args...)> callback, std::type_identity_t<Args>... args) {
        if (callback)
            callback(args...);
    }

    void established() {
        _deadline.cancel();
        _connected = true;
        _link->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        report(onConnect);
    }

    void read() {
        // One read takes all there is, so a further queued signal may find nothing left.
        if (_link->bytesAvailable() > 0)
            report(onData, _link->readAll().toStdString());
    }

    void ended() {
        // Only a remote close after the connection was established counts as a normal end. The
        // error text is taken before fail, whose close clears _link.
        if (!_connected || _link->error() != QAbstractSocket::RemoteHostClosedError)
            return fail(_link->errorString().toStdString());
        close();
        report(onClose);
    }

    void fail(const std::string& reason) {
        // Closed first, since the callback may connect again or destroy this socket; nothing may
        // touch the members after the report.
        close();
        report(onError, reason);
    }

    QPointer<QObject> _owner;
    QPointer<QTcpSocket> _link;
    /// Lives as long as the connection is wanted; the queued signals of an earlier one find theirs gone.
    Ref<bool> _current;
    Handle _deadline;
    bool _connected = false;
};

QNetworkReply* startRequest(QNetworkAccessManager& web, const HttpRequest& request) {
    const std::string variables = Url::encodeVariables(request.variables);
    const bool posting = request.method == HttpRequest::Method::post;
    std::string url = request.url;
    // For a GET, variables b=2 turn an address ending in ?a=1 into ?a=1&b=2; an address without a
    // query gets the question mark.
    if (!posting && !variables.empty())
        url += (url.find('?') == std::string::npos ? '?' : '&') + variables;

    QNetworkRequest outgoing{QUrl{QString::fromStdString(url)}};
    // This policy follows a redirect to HTTP or HTTPS only, and never from HTTPS down to HTTP.
    outgoing.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    // With both set to manual, the manager neither sends stored cookies nor saves those it
    // receives.
    outgoing.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    outgoing.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    if (!posting)
        return web.get(outgoing);
    outgoing.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
    return web.post(outgoing, QByteArray::fromStdString(variables));
}

class HttpLoad final : public Load {
public:
    using Load::Load;
    // Ended here, because in the base destructors the override of onEnd below would no longer be
    // reached and the reply would go on.
    ~HttpLoad() override { end(); }

    void refuse() { failAfter(0ms, "not a web address"); }

    void start(QNetworkAccessManager& web, const HttpRequest& request) {
        _maxBytes = request.maxBytes;
        _reply = startRequest(web, request);
        subscribe(&QNetworkReply::readyRead, &HttpLoad::read);
        subscribe(&QNetworkReply::finished, &HttpLoad::finished);
        // The time limit covers the whole load; progress does not extend it.
        failAfter(request.timeout, "request timed out");
    }

private:
    template <class Signal>
    void subscribe(Signal signal, void (HttpLoad::*step)()) {
        // The load must already be owned by a shared pointer, or the weak one stays empty and no
        // step ever runs. The lock keeps the load alive through a step whose callback drops the
        // handle.
        const auto deliver = [this, step, weak = weak_from_this()] {
            if (const Ref<Load> alive = weak.lock(); alive && active())
                (this->*step)();
        };
        QObject::connect(_reply.data(), signal, _reply.data(), deliver, Qt::QueuedConnection);
    }

    void read() {
        // In pieces, because a compressed reply grows only as it is read.
        constexpr qint64 pieceSize = 1 << 16;
        const std::size_t before = _bytes.size();
        const std::size_t total = _reply->header(QNetworkRequest::ContentLengthHeader).toULongLong();
        for (QByteArray piece; _bytes.size() <= _maxBytes && !(piece = _reply->read(pieceSize)).isEmpty();)
            _bytes.append(piece.begin(), piece.end());
        // An announced length above the limit fails before the bytes are in. Without one, total is
        // 0 and the loop stops at most one piece, 65536 bytes, past the limit.
        if (std::max(_bytes.size(), total) > _maxBytes)
            fail("reply too large");
        else if (_bytes.size() > before)
            progress(_bytes.size(), total);
    }

    void finished() {
        constexpr int firstUnsuccessfulStatus = 300;
        // The status is looked at before Qt's error, so a missing page is reported as HTTP status
        // 404. Without any response it is 0 and the error decides.
        const int status = _reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (status >= firstUnsuccessfulStatus)
            return fail("HTTP status " + std::to_string(status));
        // Qt's own description quotes the address, variables included.
        if (_reply->error() != QNetworkReply::NoError) {
            const char* const name = QMetaEnum::fromType<QNetworkReply::NetworkError>().valueToKey(_reply->error());
            return fail(name ? name : "network error");
        }
        // Fetches what is left. If this fails the load or its progress callback cancels it, the
        // load is inactive and complete does nothing.
        read();
        complete(_bytes);
    }

    void onEnd() override {
        Load::onEnd();
        // The member is cleared before abort, which makes the reply emit finished; the queued
        // delivery then finds the load inactive.
        if (QNetworkReply* const reply = std::exchange(_reply, nullptr)) {
            reply->abort();
            reply->deleteLater();
        }
    }

    QPointer<QNetworkReply> _reply;
    std::size_t _maxBytes = 0;
    std::string _bytes;
};

} // namespace

// Parent of the links and the HTTP manager, so they are deleted along with it at the latest.
QtNetwork::QtNetwork() : _owner(std::make_unique<QObject>()) {}

QtNetwork::~QtNetwork() = default;

std::unique_ptr<Socket> QtNetwork::makeSocket() {
    return std::make_unique<QtSocket>(*_owner);
}

Handle QtNetwork::send(HttpRequest request, LoadCallbacks callbacks) {
    auto load = std::make_shared<HttpLoad>(std::move(callbacks));
    if (Url::isWebAddress(request.url))
        load->start(web(), request);
    else
        load->refuse();
    // The handle becomes the owner of the load, so a caller that discards it cancels the request.
    return Handle{std::move(load)};
}

QNetworkAccessManager& QtNetwork::web() {
    if (!_web) {
        _web = new QNetworkAccessManager{_owner.get()};
        // The manager takes ownership of the factory.
        _web->setProxyFactory(new ProxyFactory);
    }
    return *_web;
}

} // namespace kestrova
