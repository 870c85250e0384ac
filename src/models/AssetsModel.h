#pragma once

#include "common/models/ModelBase.h"
#include "models/SkinContract.h"
#include "platform/Current.h"
#include "platform/display/Clip.h"

#include <span>

namespace kestrova {

class ClipPackage;

/// A name of the skin's contract, and through it the template or the sound that the loaded skin has for it.
struct SkinAsset {
    /// False before the skin has loaded, and for what it lacks.
    explicit operator bool() const;

    /// A new instance of the template; throws an error that names a missing one.
    template <class T = Clip>
    Ref<T> create() const {
        Ref<T> made = std::dynamic_pointer_cast<T>(instantiate());
        if (!made)
            throw std::runtime_error("the template \"" + std::string{name} + "\" is of the wrong kind");
        return made;
    }
    /// The bytes of the sound file; throws an error that names a missing one.
    const std::string& soundBytes() const;

    /// Empty for a name outside the contract.
    std::string_view name;

private:
    Ref<Clip> instantiate() const;
};

/// The skin: its templates and sounds by name, and the progress of its load.
class AssetsModel : public ModelBase, public Current<AssetsModel> {
public:
#define KESTROVA_SLOT(name) static constexpr SkinAsset name{#name};
    KESTROVA_SKIN_TEMPLATES(KESTROVA_SLOT)
    KESTROVA_SKIN_SOUNDS(KESTROVA_SLOT)
#undef KESTROVA_SLOT

    static std::span<const SkinAsset> templates();
    static std::span<const SkinAsset> sounds();

    static SkinAsset getAsset(std::string_view name);
    static SkinAsset getCardMC(std::string_view suit, bool isBigCard);
    /// The picture in the middle of a big card.
    static SkinAsset getCardSign(std::string_view suit, std::string_view rank = "");

    /// Throws when the skin lacks one of the two buttons without which no window can be shown.
    static void setSkin(Ref<const ClipPackage> skin);
    /// Null before the load.
    static const ClipPackage* skin() {
        return current()._skin.get();
    }

    /// An unknown id changes nothing.
    void setSkinId(const std::string& skinId);
    std::string getUrl() const;

    double bytesLoaded() const {
        return _bytesLoaded;
    }
    /// Raises `PROGRESS_EVENT` with the `double`.
    void setBytesLoaded(double bytes);

    double bytesTotal = 0;
    bool loading = false;

private:
    Ref<const ClipPackage> _skin;
    std::string _skinUrl;
    double _bytesLoaded = 0;
};

} // namespace kestrova
