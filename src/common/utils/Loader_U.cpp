/*
 * Fetches bytes from the application's files or the network, decodes them and hands the result to
 * a callback. The public loads differ mainly in that callback: it places a display object, fits a
 * picture into a holder, or binds clip templates to factory functions. Holders are watched through
 * weak pointers, so a load does not keep its holder alive. Pictures loaded for a holder by address
 * are remembered and shared by later calls.
 */
#include "common/utils/Loader_U.h"

#include "common/utils/Align.h"
#include "common/utils/KSTrace.h"
#include "platform/data/SecureRandom.h"
#include "platform/display/Picture.h"
#include "platform/display/package/ClipPackage.h"
#include "platform/net/Network.h"
#include "platform/net/Url.h"
#include "platform/storage/AppFiles.h"

#include <algorithm>

namespace kestrova {
namespace {

using Origin = ClipPackage::Origin;

constexpr std::string_view SOCIAL_SKINS[] = {"1", "17", "20", "21", "22", "23", "100"};
constexpr std::string_view BACKEND_SKINS[] = {"18", "110"};
// 8 MiB, or 8388608 bytes; it is passed with network requests only.
constexpr std::size_t MAX_BYTES = std::size_t{8} << 20U;

/// Whatever is not a plain relative path goes to the network, which refuses all but web addresses.
Origin originOf(const std::string& url) {
    // "pics/a.png" is read from the application's files, while "/pics/a.png" or anything with a
    // colon is sent to the network.
    return url.starts_with('/') || url.find(':') != std::string::npos ? Origin::network : Origin::application;
}

LoadedContent decode(const std::string& bytes, Origin origin) {
    // Bytes that do not decode as a picture are taken for a clip package; if they are not that
    // either, the resulting ClipError is handled in fetch.
    if (const Ref<const Artwork> pixels = Picture::decode(bytes))
        return {make<Picture>(pixels), pixels};
    const ClipPackage package{bytes, origin};
    return {package.instantiate(package.root()), nullptr, package.scriptVersion()};
}

/// Fetches the bytes, reads them, and hands on the result. A `ClipError` of the reading is a failure of the load.
template <class Read, class Use>
Handle fetch(const std::string& url, Origin origin, Read read, Use use, Loader_U::OnProgress onProgress,
             Loader_U::OnError onError) {
    // Both the transport and the decoding step report through this one function, so each kind of
    // failure is traced and passed on alike.
    const auto fail = [url, onError = std::move(onError)](const std::string& reason) {
        KSTrace::trace("Loader_U", KSTrace::FLOW_LOG_GORUP_ID, "cannot load", url, reason);
        if (onError)
            onError(reason);
    };
    const auto complete = [origin, read, use = std::move(use), fail](const std::string& bytes) {
        // Declared outside the try block so that the result is used after it: a ClipError thrown
        // by the receiver's own code is then not reported as a failed load.
        decltype(read(bytes, origin)) result;
        try {
            result = read(bytes, origin);
        } catch (const ClipError& error) {
            return fail(error.what());
        }
        use(result);
    };
    LoadCallbacks callbacks{complete, fail, std::move(onProgress)};
    if (origin == Origin::application)
        return AppFiles::current().load(url, std::move(callbacks));
    return Network::current().send({.url = url, .maxBytes = MAX_BYTES}, std::move(callbacks));
}

void addAt(Container& holder, const Ref<DisplayObject>& content, int depth) {
    holder.addChildAt(content, depth < 0 ? holder.numChildren() : depth);
}

void fit(const Ref<const Artwork>& pixels, const std::weak_ptr<Container>& picHolder, int depth) {
    const Ref<Container> holder = picHolder.lock();
    // Null pixels mean that a clip arrived instead of a picture; nothing is placed then.
    if (!holder || !pixels)
        return;
    const auto picture = make<Picture>(pixels);
    // Measured before the picture is added, so that the picture does not count towards the room it
    // is scaled to.
    const Rect room = holder->localBounds();
    // The longer side of the room decides, and width wins a tie: in a room 100 wide and 50 high, a
    // 200 by 200 picture is scaled by 100 / 200 = 0.5.
    picture->setScale(room.height > room.width ? room.height / picture->height() : room.width / picture->width());
    addAt(*holder, picture, depth);
}

std::weak_ptr<Container> watch(Container* holder) {
    // A null holder gives a pointer that cannot be locked, so the content is loaded but not
    // placed.
    return holder ? holder->ref<Container>() : nullptr;
}

} // namespace

Handle Loader_U::load(const std::string& url, OnComplete onComplete, OnProgress onProgress, OnError onError) {
    const auto use = [onComplete = std::move(onComplete)](const LoadedContent& loaded) {
        if (onComplete)
            onComplete(loaded);
    };
    return fetch(url, originOf(url), decode, use, std::move(onProgress), std::move(onError));
}

Handle Loader_U::loadDisplayObject(const std::string& url, Container* parent, int depth,
                                   std::optional<std::string> align) {
    return load(url, [holder = watch(parent), depth, align = std::move(align)](const LoadedContent& loaded) {
        if (const Ref<Container> container = holder.lock()) {
            addAt(*container, loaded.content, depth);
            Align::to(align, *loaded.content, *container);
        }
    });
}

Handle Loader_U::loadImageTo(const std::string& url, Container& picHolder, int depth) {
    if (const auto cached = current().images.find(url); cached != current().images.end()) {
        fit(cached->second, watch(&picHolder), depth);
        // The picture is already in place, so there is no load to hold and the handle is empty.
        return {};
    }
    return load(url, [url, holder = watch(&picHolder), depth](const LoadedContent& loaded) {
        // Stored before the holder is looked at, so the picture is remembered even when the holder
        // has gone. Clips have no pixels and are not stored.
        if (loaded.pixels)
            current().images[url] = loaded.pixels;
        fit(loaded.pixels, holder, depth);
    });
}

Handle Loader_U::loadProfilePic(std::string_view skinId, std::string_view avatarId, Container* picHolder, int depth,
                                double width, double height) {
    // Encoded before it is joined to the address, so that characters with a meaning in addresses
    // stay part of the id.
    const std::string id = Url::percentEncode(avatarId);
    std::string url;
    if (std::ranges::count(SOCIAL_SKINS, skinId) > 0)
        url = current().FB_URL + id + "/picture?width=" + Str::of(Number::integer(width)) +
              "&height=" + Str::of(Number::integer(height));
    else if (std::ranges::count(BACKEND_SKINS, skinId) > 0)
        url = current().YAHOO_URL + id;
    // An unknown skin id has left the address empty, which ends here with an empty handle, as does
    // a configured base that is not a web address.
    if (!Url::isWebAddress(url))
        return {};
    return load(url, [holder = watch(picHolder), depth](const auto& loaded) { fit(loaded.pixels, holder, depth); });
}

Handle Loader_U::loadToCache(const std::string& url, OnError onError) {
    return load(url, {}, {}, std::move(onError));
}

Handle Loader_U::fetchAssets(const std::string& url, AssetsContainer& assetsContainer, Callback onComplete,
                             OnProgress onProgress, OnError onError) {
    const auto read = [](const std::string& bytes, Origin origin) { return make<ClipPackage>(bytes, origin); };
    const auto bind = [&assetsContainer, onComplete = std::move(onComplete)](const Ref<ClipPackage>& package) {
        // Names that the package does not define keep whatever function they had, so several
        // packages can fill one container in turn. Each function shares ownership of the package,
        // which lives as long as one of them does.
        for (auto& entry : assetsContainer)
            if (package->hasTemplate(entry.first))
                entry.second = [package, name = entry.first] { return package->instantiate(name); };
        if (onComplete)
            onComplete();
    };
    return fetch(url, Origin::application, read, bind, std::move(onProgress), std::move(onError));
}

std::string Loader_U::preventCache(const std::string& url) {
    constexpr int randomRange = 1000;
    // "pic?id=5" is continued with '&', "pic" with '?'. The random number follows the time
    // directly, to tell apart calls made within the same millisecond.
    return url + (url.find('?') == std::string::npos ? '?' : '&') +
           "Loader_U=" + Str::of(Clock::current().unixMillis()) + Str::of(secureRandom(randomRange));
}

} // namespace kestrova
