/*
 * Answers HTTP requests from a map of pages keyed by path. Whenever bytes arrive, everything
 * received so far is parsed afresh, until the head and the announced length of body are there. The
 * answer is then looked up, refusals before pages, and the connection closed after it.
 */
#include "host/WebServer.h"

#include "platform/events/EventLoop.h"

#include <QRegularExpression>
#include <QTcpSocket>
#include <QUrlQuery>

#include <optional>

namespace kestrova::host {
namespace {

// A plus sign becomes a space before the escapes are decoded, so that an escaped plus survives:
// "a+b%2Bc" yields "a b+c". A name that comes again overwrites the earlier value, so the form
// body, read second, wins over the query.
void readVariables(QString form, WebRequest& request) {
    for (const auto& [name, value] : QUrlQuery{form.replace('+', ' ')}.queryItems(QUrl::FullyDecoded))
        request.variables[name.toStdString()] = value.toStdString();
}

/// None until the whole request has arrived.
std::optional<WebRequest> parseRequest(const QByteArray& bytes) {
    static const QRegularExpression contentLength{R"(\r\ncontent-length: *(\d+))",
                                                  QRegularExpression::CaseInsensitiveOption};
    const QByteArrayView blankLine = "\r\n\r\n";
    const qsizetype headSize = bytes.indexOf(blankLine);
    if (headSize < 0)
        return std::nullopt;
    const QString head = bytes.first(headSize);
    const QByteArray body = bytes.sliced(headSize + blankLine.size());
    // Without a Content-Length the capture is empty and converts to 0, so a request such as a
    // plain GET is complete with its head.
    if (body.size() < contentLength.match(head).captured(1).toLongLong())
        return std::nullopt;

    const QUrl target{head.section(' ', 1, 1)};
    WebRequest request{.path = target.path().toStdString()};
    // The query stays encoded until it has been split, or an escaped "&" inside a value would cut
    // that value in two.
    readVariables(target.query(QUrl::FullyEncoded), request);
    readVariables(body, request);
    return request;
}

std::string reply(const std::string& status, const std::string& body) {
    return "HTTP/1.1 " + status + "\r\nConnection: close\r\nContent-Length: " + std::to_string(body.size()) +
           "\r\n\r\n" + body;
}

} // namespace

std::string WebRequest::variable(const std::string& name) const {
    const auto found = variables.find(name);
    return found == variables.end() ? "" : found->second;
}

WebServer::WebServer(int port) : _port(port, [this](QTcpSocket& socket) { take(socket); }) {}

std::string WebServer::address() const {
    return "127.0.0.1:" + std::to_string(port());
}

void WebServer::serveFile(const std::string& path, std::string bytes) {
    serve(path, [file = std::move(bytes)](const WebRequest&) { return file; });
}

void WebServer::refuse(const std::string& path, const std::string& status) {
    if (status.empty())
        _refusals.erase(path);
    else
        _refusals[path] = status;
}

void WebServer::take(QTcpSocket& socket) {
    QObject::connect(&socket, &QTcpSocket::readyRead, [this, &socket] {
        // Peeking leaves the bytes in the socket, so a request that comes in pieces is read from
        // its start each time.
        if (const std::optional<WebRequest> request = parseRequest(socket.peek(socket.bytesAvailable()))) {
            EventLoop::call([&] { socket.write(QByteArray::fromStdString(answer(*request))); });
            socket.disconnectFromHost();
        }
    });
}

std::string WebServer::answer(const WebRequest& request) const {
    if (const auto refusal = _refusals.find(request.path); refusal != _refusals.end())
        return reply(refusal->second, "");
    const auto page = _pages.find(request.path);
    return page == _pages.end() ? reply("404 Not Found", "") : reply("200 OK", page->second(request));
}

} // namespace kestrova::host
