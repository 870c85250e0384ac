#include "common/Settings.h"

#include "platform/data/Json.h"
#include "platform/net/Url.h"
#include "platform/storage/Files.h"

#include <algorithm>
#include <cctype>

namespace kestrova {
namespace {

/// One value of the settings file with its dotted name. A missing value reads as the default and a wrong one throws.
class Setting {
public:
    explicit Setting(Json value, std::string name = "") : _value(std::move(value)), _name(std::move(name)) {}

    // An explicit null in the file counts as missing.
    bool present() const { return !_value.isNull(); }

    void require(bool holds, const std::string& demand) const {
        if (!holds)
            throw SettingsError{"setting \"" + _name + "\" " + demand};
    }

    Setting operator[](const std::string& key) const {
        // A missing parent passes, so lookups can be chained: without "webHost",
        // file["webHost"]["DEV"] is simply missing and still knows its name.
        require(!present() || _value.isObject(), "must be an object");
        // The root has an empty name, so its children get no leading dot: "webHost", then
        // "webHost.DEV".
        return Setting{_value[key], _name.empty() ? key : _name + '.' + key};
    }

    std::string text(std::string_view otherwise = "") const {
        require(!present() || _value.isText(), "must be a text");
        return _value.text(otherwise);
    }

    std::vector<std::string> texts() const {
        const std::vector<Json> items = _value.items();
        // A missing list comes back empty, but one wrong item refuses the whole list.
        require(!present() || (_value.isArray() && std::ranges::all_of(items, &Json::isText)),
                "must be a list of texts");
        std::vector<std::string> result;
        result.reserve(items.size());
        for (const Json& item : items)
            result.push_back(item.text());
        return result;
    }

    bool flag() const {
        require(!present() || _value.isFlag(), "must be true or false");
        return _value.flag();
    }

    int port(int otherwise) const {
        constexpr int lastPort = 65535;
        const int port = _value.integer();
        // Comparing the integer with the real value refuses fractions: 5000.5 cannot equal its
        // integer reading. 0 and 65536 fall to the range test.
        require(!present() || (_value.isNumber() && port == _value.real() && port > 0 && port <= lastPort),
                "must be a port number");
        return present() ? port : otherwise;
    }

    std::string host() const {
        std::string host = text();
        // Empty passes here, and a caller that needs a host has to demand it itself, as
        // readAddresses does for the web host.
        require(host.empty() || isHost(host), "must be a host name with an optional port");
        return host;
    }

    /// A host as `host()` has it, or the same after "http://" or "https://"; the scheme comes back in lower case.
    std::string hostWithScheme() const {
        std::string value = text();
        const std::size_t schemeEnd = value.find("://");
        if (schemeEnd == std::string::npos) {
            require(value.empty() || isHost(value), "must be a host name with an optional port");
            return value;
        }
        std::string scheme = value.substr(0, schemeEnd);
        // std::tolower is undefined for negative values other than EOF, and a plain char may be
        // negative, hence the unsigned parameter.
        std::ranges::transform(scheme, scheme.begin(),
                               [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        const std::string host = value.substr(schemeEnd + std::string_view{"://"}.size());
        // Runs after the lowering, so "HTTPS" is accepted and any other scheme is refused.
        require((scheme == "http" || scheme == "https") && isHost(host),
                "must be a host name with an optional port, alone or after \"http://\" or \"https://\"");
        return scheme + "://" + host;
    }

    std::string baseAddress() const {
        std::string address = text();
        // The closing slash lets a relative path be appended directly.
        require(address.empty() || (Url::isWebAddress(address) && address.ends_with('/')),
                "must be an HTTP or HTTPS address that ends in \"/\"");
        return address;
    }

private:
    static bool isHost(const std::string& host) {
        // These characters would start a path, query, fragment or end a user name, and the whole
        // could still be a valid address. The colon is not among them, because a port is allowed.
        return host.find_first_of("/?#@") == std::string::npos && Url::isWebAddress("http://" + host);
    }

    Json _value;
    std::string _name;
};

std::string readEnvironment(const Setting& setting) {
    using namespace Consts;
    std::string env = setting.text(ENV_LIVE);
    // Case counts, so "live" is refused, while a missing value has become LIVE above.
    setting.require(env == ENV_LIVE || env == ENV_DEV || env == ENV_QA || env == ENV_LOCAL,
                    "must be LIVE, DEV, QA or LOCAL");
    return env;
}

std::string readCipherKey(const Setting& setting) {
    constexpr std::size_t keyLength = 32;
    // Plain ranges keep the test independent of the locale, which std::isalpha is not.
    const auto isLetter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
    std::string key = setting.text();
    // A missing key reads as an empty text, fails the length test and so is reported as well.
    setting.require(key.size() == keyLength && std::ranges::all_of(key, isLetter), "must be 32 ASCII letters");
    return key;
}

void readAddresses(const Setting& file, Settings& settings) {
    // "LOCAL" borrows the web host of "DEV"; its materials host is only one that is named for it.
    const std::string webHostOf = settings.env == Consts::ENV_LOCAL ? Consts::ENV_DEV : settings.env;
    const Setting webHost = file["webHost"][webHostOf];
    settings.webHost = webHost.host();
    // The one address without which loading fails. The message names the key actually read,
    // "webHost.DEV" for LOCAL.
    webHost.require(!settings.webHost.empty(), "is required");
    settings.materialsHost = file["materialsHost"][settings.env].host();
    settings.supportHost = file["supportHost"].hostWithScheme();
    settings.fbUrl = file["fbUrl"].baseAddress();
    settings.yahooUrl = file["yahooUrl"].baseAddress();

    const Setting local = file["localHost"];
    // The new value is built in full before it is assigned, so the old fields can serve as
    // defaults for what the file leaves out.
    settings.localHost = {.host = local["host"].text(settings.localHost.host),
                          .lobbyPort = local["lobbyPort"].port(settings.localHost.lobbyPort),
                          .tablePort = local["tablePort"].port(settings.localHost.tablePort)};
}

void readServices(const Setting& file, Settings& settings) {
    const bool live = settings.env == Consts::ENV_LIVE;
    const Setting standIns = file["standInServices"];
    settings.standInServices = standIns.flag();
    standIns.require(!(live && settings.standInServices), "is not allowed in the environment LIVE");

    // QA and LOCAL share the id stored under "DEV".
    settings.socialAppId = file["socialAppId"][live ? Consts::ENV_LIVE : Consts::ENV_DEV].text();
    settings.attributionDevKey = file["attributionDevKey"].text();
    settings.iosAppId = file["iosAppId"].text();
    settings.googlePlayLicenseKey = file["googlePlayLicenseKey"].text();
}

void readDevelopmentData(const Setting& file, Settings& settings) {
    // Tested for presence, so a missing entry keeps the initial value of Settings, while an empty
    // text replaces it.
    if (const Setting manufacturer = file["manufacturer"]; manufacturer.present())
        settings.manufacturer = manufacturer.text();
    const Setting profile = file["testProfile"];
    settings.testProfile = {.id = profile["id"].text(),
                            .firstName = profile["firstName"].text(),
                            .lastName = profile["lastName"].text(),
                            .accessToken = profile["accessToken"].text()};
    settings.allowTraceList = file["allowTraceList"].texts();
}

std::string rootOf(const std::string& host, bool secure) {
    // An empty host gives an empty root rather than a bare scheme, so a caller can tell that none
    // is set.
    return host.empty() ? "" : (secure ? "https://" : "http://") + host;
}

} // namespace

Settings Settings::fromJson(std::string_view text) {
    // Text that does not parse becomes a null value and ends in the same error as valid JSON that
    // is no object.
    const Json document = Json::parse(text).value_or(Json{});
    if (!document.isObject())
        throw SettingsError{"the settings file is not a JSON object"};

    const Setting file{document};
    Settings settings{.env = readEnvironment(file["env"]), .cipherKey = readCipherKey(file["cipherKey"])};
    readAddresses(file, settings);
    readServices(file, settings);
    readDevelopmentData(file, settings);
    return settings;
}

Settings Settings::load(const std::string& path) {
    // Far more than any settings file holds, and a bound for a path such as /dev/zero.
    constexpr std::size_t maxBytes = std::size_t{1} << 20U;
    const std::optional<std::string> text = Files::read(path, maxBytes);
    if (!text)
        throw SettingsError{"the settings file \"" + path + "\" cannot be read"};
    try {
        return fromJson(*text);
    } catch (const SettingsError& error) {
        // Puts the path before the message, as in "client.json": setting "env" must be LIVE, DEV,
        // QA or LOCAL. The error for an unreadable file is thrown outside this try and already
        // holds the path.
        throw SettingsError{'"' + path + "\": " + error.what()};
    }
}

std::string Settings::configUrl() const {
    return phpBasePath() + "/config.php";
}

std::string Settings::depositUrl() const {
    // The root ends without a slash, so each path appended to it has to begin with one.
    return phpBasePath() + "/cashier/deposit.php";
}

std::string Settings::phpBasePath() const {
    return rootOf(webHost, env == Consts::ENV_LIVE);
}

std::string Settings::materialsBasePath() const {
    // Empty when no materials host is set for the environment, as that setting is optional.
    return rootOf(materialsHost, env == Consts::ENV_LIVE);
}

std::string Settings::supportRequestUrl() const {
    const bool hasScheme = supportHost.find("://") != std::string::npos;
    // A scheme written in the setting is kept. A bare host gets http in every environment, LIVE
    // included.
    return (hasScheme ? supportHost : rootOf(supportHost, false)) + "/contactengine.php";
}

} // namespace kestrova
