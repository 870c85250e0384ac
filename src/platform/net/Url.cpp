/*
 * Escapes text for queries and compares web addresses, leaving the parsing to QUrl, which
 * lower-cases scheme and host, so the plain comparisons here ignore their case.
 */
#include "platform/net/Url.h"

#include <QUrl>

namespace kestrova::Url {
namespace {

QUrl parse(std::string_view url) {
    return QUrl{QString::fromUtf8(url)};
}

// Falls back to the scheme's default port, so an HTTPS address without a port shares its origin
// with one that names 443. Any scheme but "https" gets 80; `sameOrigin` rules out foreign schemes
// before it compares ports.
int portOf(const QUrl& url) {
    constexpr int httpPort = 80;
    constexpr int httpsPort = 443;
    return url.port(url.scheme() == "https" ? httpsPort : httpPort);
}

} // namespace

std::string percentEncode(std::string_view text) {
    return QByteArray{text.data(), std::ssize(text)}.toPercentEncoding().toStdString();
}

std::string encodeVariables(const UrlVariables& variables) {
    std::string encoded;
    for (const auto& [name, value] : variables)
        encoded += (encoded.empty() ? "" : "&") + percentEncode(name) + '=' + percentEncode(value);
    return encoded;
}

bool isWebAddress(std::string_view url) {
    const QUrl parsed = parse(url);
    return parsed.isValid() && (parsed.scheme() == "http" || parsed.scheme() == "https") && !parsed.host().isEmpty();
}

bool sameOrigin(std::string_view first, std::string_view second) {
    const QUrl a = parse(first);
    const QUrl b = parse(second);
    return isWebAddress(first) && isWebAddress(second) && a.scheme() == b.scheme() && a.host() == b.host() &&
           portOf(a) == portOf(b);
}

} // namespace kestrova::Url
