#pragma once

#include "platform/net/Network.h"

class QNetworkAccessManager;
class QObject;

namespace kestrova {

/// The real network. Nothing is set up before its first use, and TLS not before the first HTTPS request.
class QtNetwork : public Network {
public:
    QtNetwork();
    ~QtNetwork() override;

    std::unique_ptr<Socket> makeSocket() override;
    Handle send(HttpRequest request, LoadCallbacks callbacks) override;

private:
    QNetworkAccessManager& web();

    /// The parent of every Qt object made here, so that those still closing go with the network.
    std::unique_ptr<QObject> _owner;
    QNetworkAccessManager* _web = nullptr;
};

} // namespace kestrova
