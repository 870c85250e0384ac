#pragma once

#include "platform/Current.h"
#include "platform/display/Container.h"

#include <map>

namespace kestrova {

/// What a load has brought: a picture, or an instance of a clip package's root template.
struct LoadedContent {
    Ref<DisplayObject> content;
    /// The pixels of a picture; null for a clip.
    Ref<const Artwork> pixels;
    /// The version that a clip package declares.
    int scriptVersion = 0;
};

/// Loads pictures and clips: from the web by an HTTP or HTTPS address, or from the application's own files by a
/// relative one. Nothing that is loaded runs, and a holder that is gone when its content arrives is left alone.
class Loader_U : public Current<Loader_U> {
public:
    using OnComplete = std::function<void(const LoadedContent&)>;
    using OnProgress = std::function<void(std::size_t loaded, std::size_t total)>;
    using OnError = std::function<void(const std::string& reason)>;
    /// Names of templates, and for each that a file defines the function that makes an instance.
    using AssetsContainer = std::map<std::string, std::function<Ref<Clip>()>>;

    /// Below 0: on top of the holder's children.
    static constexpr int ON_TOP = -1;

    Loader_U(std::string fbUrl, std::string yahooUrl) : FB_URL(std::move(fbUrl)), YAHOO_URL(std::move(yahooUrl)) {}

    /// A failure is traced and passed to `onError`.
    static Handle load(const std::string& url, OnComplete onComplete, OnProgress onProgress = {}, OnError onError = {});
    static Handle loadDisplayObject(const std::string& url, Container* parent = nullptr, int depth = ON_TOP,
                                    std::optional<std::string> align = {});
    /// Fits the picture into the holder; one that was loaded this way before is placed at once.
    static Handle loadImageTo(const std::string& url, Container& picHolder, int depth = ON_TOP);
    /// Fits a player's picture from the service of the skin id into the holder; an unknown skin id loads nothing.
    static Handle loadProfilePic(std::string_view skinId, std::string_view avatarId, Container* picHolder = nullptr,
                                 int depth = ON_TOP, double width = 50, double height = 50);
    static Handle loadToCache(const std::string& url, OnError onError = {});
    /// Only from the application's own files. The container must outlive the handle.
    static Handle fetchAssets(const std::string& url, AssetsContainer& assetsContainer, Callback onComplete = {},
                              OnProgress onProgress = {}, OnError onError = {});
    /// The address with a variable that no cache has seen.
    static std::string preventCache(const std::string& url);

private:
    const std::string FB_URL;
    const std::string YAHOO_URL;
    std::map<std::string, Ref<const Artwork>> images;
};

} // namespace kestrova
