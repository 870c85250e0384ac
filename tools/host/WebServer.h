#pragma once

#include "host/Port.h"

#include <map>
#include <string>

namespace kestrova::host {

struct WebRequest {
    /// Empty when the request lacks it.
    std::string variable(const std::string& name) const;

    std::string path;
    /// From the query and the form body together.
    std::map<std::string, std::string> variables;
};

/// The least of an HTTP server: one request to a connection, answered by the page of its path.
class WebServer {
public:
    using Page = std::function<std::string(const WebRequest&)>;

    explicit WebServer(int port);

    int port() const { return _port.number(); }
    /// "127.0.0.1:" and the port.
    std::string address() const;

    void serve(const std::string& path, Page page) { _pages[path] = std::move(page); }
    void serveFile(const std::string& path, std::string bytes);
    /// The path is answered with this status, such as "500 Internal Server Error", and an empty body, until it is
    /// refused with an empty status.
    void refuse(const std::string& path, const std::string& status);

private:
    void take(QTcpSocket& socket);
    std::string answer(const WebRequest& request) const;

    std::map<std::string, Page> _pages;
    std::map<std::string, std::string> _refusals;
    Port _port;
};

} // namespace kestrova::host
