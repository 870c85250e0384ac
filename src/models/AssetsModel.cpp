/*
 * Turns names of the skin's contract into templates and sounds of the loaded skin. An asset holds
 * just a name and looks it up in the current model's skin at each use, so it can exist before the
 * skin is set and follows a later change of skin. Card names are put together from suit and rank
 * and then searched in the contract's tables.
 */
#include "models/AssetsModel.h"

#include "common/Consts.h"
#include "common/utils/KSTrace.h"
#include "platform/display/package/ClipPackage.h"

#include <algorithm>
#include <cctype>

namespace kestrova {
namespace {

#define KESTROVA_ENTRY(name) AssetsModel::name,
// These tables and the constants in the header expand the same lists, so a name added to a list
// appears in both.
constexpr SkinAsset TEMPLATES[] = {KESTROVA_SKIN_TEMPLATES(KESTROVA_ENTRY)};
constexpr SkinAsset SOUNDS[] = {KESTROVA_SKIN_SOUNDS(KESTROVA_ENTRY)};
#undef KESTROVA_ENTRY

std::string upperCase(std::string_view text) {
    std::string upper{text};
    // The unsigned parameter matters: std::toupper is undefined for negative character values.
    std::ranges::transform(upper, upper.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return upper;
}

[[noreturn]] void failMissing(std::string_view name) {
    throw ClipError{"the skin has no \"" + std::string{name} + '"'};
}

} // namespace

SkinAsset::operator bool() const {
    const ClipPackage* skin = AssetsModel::skin();
    return skin && (skin->hasTemplate(name) || skin->sound(name));
}

const std::string& SkinAsset::soundBytes() const {
    // A template's name also passes the test for presence, so the sound itself can still be null
    // and is checked again.
    const std::string* bytes = *this ? AssetsModel::skin()->sound(name) : nullptr;
    if (!bytes)
        failMissing(name);
    return *bytes;
}

Ref<Clip> SkinAsset::instantiate() const {
    if (!*this)
        failMissing(name);
    return AssetsModel::skin()->instantiate(name);
}

std::span<const SkinAsset> AssetsModel::templates() {
    return TEMPLATES;
}

std::span<const SkinAsset> AssetsModel::sounds() {
    return SOUNDS;
}

// Returns the table's own entry, whose name outlives the temporary string that a caller may have
// built.
SkinAsset AssetsModel::getAsset(std::string_view name) {
    for (const std::span<const SkinAsset> assets : {templates(), sounds()})
        if (const auto found = std::ranges::find(assets, name, &SkinAsset::name); found != assets.end())
            return *found;
    return {};
}

// A suit "h" gives "H_Card_mc" for the big card and "Small_H_Card_mc" for the small one.
SkinAsset AssetsModel::getCardMC(std::string_view suit, bool isBigCard) {
    return getAsset((isBigCard ? "" : "Small_") + upperCase(suit) + "_Card_mc");
}

// With suit "h", rank "q" gives "H_Queen_mc"; a rank that is no figure, or none, gives
// "H_Suit_mc".
SkinAsset AssetsModel::getCardSign(std::string_view suit, std::string_view rank) {
    for (const auto& [letter, figure] : {std::pair{"J", "_Jack_mc"}, {"Q", "_Queen_mc"}, {"K", "_King_mc"}})
        if (upperCase(rank) == letter)
            return getAsset(upperCase(suit) + figure);
    return getAsset(upperCase(suit) + "_Suit_mc");
}

void AssetsModel::setSkin(Ref<const ClipPackage> skin) {
    // Has to come before the check, because each button looks itself up in the current skin.
    current()._skin = std::move(skin);
    for (const SkinAsset& required : {Modal_btn, Close_btn})
        if (!required)
            failMissing(required.name);
}

void AssetsModel::setSkinId(const std::string& skinId) {
    for (const auto& [key, file] : Consts::SKIN_URL_MAP) {
        // An id of "3" is looked up as "skin3".
        if (key == "skin" + skinId) {
            _skinUrl = file;
            return;
        }
    }
    KSTrace::trace(this, KSTrace::FLOW_LOG_GORUP_ID, "unknown skin id", skinId);
}

std::string AssetsModel::getUrl() const {
    return Consts::ASSETS_FOLDER + _skinUrl;
}

void AssetsModel::setBytesLoaded(double bytes) {
    _bytesLoaded = bytes;
    update(Consts::PROGRESS_EVENT, bytes);
}

} // namespace kestrova
