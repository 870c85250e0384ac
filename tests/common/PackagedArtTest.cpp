/*
 * Checks the art that is packed with the application against the code that uses it. Skins are
 * compared with the lists in AssetsModel, sound effects are decoded and measured, rules pages are
 * compared with what RulesTable accepts, and posts to the host page are followed to their picture
 * and gift files. The fixture is itself a loaded TestClient, so files are read through AppFiles
 * and commands run through the real controller, while StandIns records the calls that would reach
 * the page.
 */
#include "commands/thirdParty/IThirdPartyCommands.h"
#include "common/utils/Str.h"
#include "core/ManagerController.h"
#include "models/AssetsModel.h"
#include "platform/display/package/ClipPackage.h"
#include "platform/storage/AppFiles.h"
#include "rules/RulesTable.h"
#include "support/StandIns.h"
#include "support/TestClient.h"

#include <QImage>
#include <gmock/gmock.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <set>
#include <vector>

namespace kestrova {
namespace {

using namespace Consts;

struct PackagedArt : testing::Test, TestClient {
    PackagedArt() {
        // Set before load(), so that the client already has this manufacturer while it starts.
        settings.manufacturer = "Android";
        load();
    }

    // A missing file gives an empty string, so it shows up as a package without templates or a
    // picture that cannot be decoded.
    static std::string packaged(const std::string& path) { return AppFiles::current().read(path).value_or(""); }
    static ClipPackage package(const std::string& path) { return {packaged(path), ClipPackage::Origin::application}; }
};

TEST_F(PackagedArt, EachSkinFileHoldsEveryTemplateAndSoundOfTheContract) {
    for (const auto& entry : SKIN_URL_MAP) {
        SCOPED_TRACE(entry.second);
        const ClipPackage skin = package(ASSETS_FOLDER + std::string{entry.second});
        for (const SkinAsset& asset : AssetsModel::templates()) {
            // Ends the test, because the next line uses the instance without asking whether there
            // is one. The width then tells a drawn template from an empty one.
            ASSERT_TRUE(skin.hasTemplate(asset.name)) << asset.name;
            EXPECT_GT(skin.instantiate(asset.name)->width(), 0) << asset.name;
        }
        for (const SkinAsset& asset : AssetsModel::sounds()) {
            const std::string* const sound = skin.sound(asset.name);
            EXPECT_TRUE(sound && sound->starts_with("RIFF")) << asset.name;
        }
    }
}

/// A mono 16-bit wave file; no samples when it is of another kind.
struct Wave {
    explicit Wave(const std::string& bytes) : _bytes(bytes) {
        // Counted from the start of the file: 12 bytes of RIFF header and 8 of chunk head come
        // before the format fields, provided that the format chunk is the first. Channels follow
        // at 22, the rate at 24 and the bits per sample at 34.
        constexpr std::size_t formatAt = 20;
        constexpr std::size_t firstChunk = 12;
        constexpr std::size_t chunkHead = 8;
        constexpr std::uint16_t pcm = 1;
        constexpr std::uint16_t bits = 16;
        if (number<std::uint16_t>(formatAt) != pcm || number<std::uint16_t>(formatAt + 2) != 1 ||
            number<std::uint16_t>(formatAt + 14) != bits)
            return;
        rate = static_cast<int>(number<std::uint32_t>(formatAt + 4));
        // A chunk is a four-byte name, a four-byte size and its content. With a format chunk of 16
        // bytes the walk goes from 12 to 12 + 8 + 16 = 36, and samples that start there as "data"
        // are read from 44.
        for (std::size_t chunk = firstChunk; chunk + chunkHead <= bytes.size();
             chunk += chunkHead + number<std::uint32_t>(chunk + 4)) {
            if (bytes.compare(chunk, 4, "data") == 0) {
                // The size in the file is cut to the bytes that really follow, so a shortened file
                // gives fewer samples instead of a read past the end.
                const std::size_t size =
                    std::min<std::size_t>(number<std::uint32_t>(chunk + 4), bytes.size() - chunk - chunkHead);
                samples.resize(size / sizeof(std::int16_t));
                std::memcpy(samples.data(), bytes.data() + chunk + chunkHead, samples.size() * sizeof(std::int16_t));
                return;
            }
        }
    }

    int rate = 0;
    std::vector<std::int16_t> samples;

private:
    template <typename T>
    T number(std::size_t at) const {
        T value{};
        if (at + sizeof value <= _bytes.size())
            std::memcpy(&value, _bytes.data() + at, sizeof value);
        return value;
    }

    // Refers to the caller's string, which has to live as long as number() is used; the
    // constructor is its only user.
    const std::string& _bytes;
};

TEST_F(PackagedArt, EffectsAreShortDistinctAndHaveRoomToBeDoubled) {
    constexpr int longestSeconds = 2;
    // The mixer's full level is twice the level at which a file is written, so half of full scale must not be reached.
    constexpr int halfOfFullScale = 16384;
    const ClipPackage skin = package(ASSETS_FOLDER + std::string{SKIN_URL_MAP.front().second});
    std::set<std::vector<std::int16_t>> distinct;
    for (const SkinAsset& asset : AssetsModel::sounds()) {
        SCOPED_TRACE(asset.name);
        const std::string* const sound = skin.sound(asset.name);
        ASSERT_TRUE(sound);
        Wave wave{*sound};
        // The maximum of an empty range is undefined, so a file that Wave could not read has to
        // end the test here.
        ASSERT_FALSE(wave.samples.empty());
        EXPECT_LE(wave.samples.size(), static_cast<std::size_t>(longestSeconds * wave.rate));
        // Widened to int first, as the magnitude of -32768 does not fit into 16 bits.
        const auto loudness = [](std::int16_t sample) { return std::abs(static_cast<int>(sample)); };
        // A peak of 16383 doubles to 32766 and still fits into a sample, while 16384 would double
        // to 32768 and overflow.
        EXPECT_LT(loudness(std::ranges::max(wave.samples, {}, loudness)), halfOfFullScale);
        // The samples are moved out, so this stays the last use of the wave. Two effects with
        // equal samples fall together in the set and make it smaller than the list.
        distinct.insert(std::move(wave.samples));
    }
    EXPECT_EQ(distinct.size(), AssetsModel::sounds().size());
}

TEST_F(PackagedArt, EachRulesPageShowsTheRunsThatTheRulesAllowAnAceIn) {
    const ClipPackage skin = package(ASSETS_FOLDER + std::string{SKIN_URL_MAP.front().second});
    for (const int gameId : {GAME_ID_GIN, GAME_ID_RUMMY, GAME_ID_RUMMY51, GAME_ID_OKLAHOMA, GAME_ID_RUMMY40}) {
        SCOPED_TRACE(gameId);
        const Ref<Clip> page = skin.instantiate("Rules_" + Str::of(gameId) + "_mc");
        for (const auto& [run, badge] : {std::pair{"AH 2H 3H", "lowAceRun_mc"}, {"QS KS AS", "highAceRun_mc"}}) {
            // A new table for each run, so that the first meld cannot influence the verdict on the
            // second.
            RulesTable table{gameId};
            const bool allowed = table.meld(run) == VALIDATION_SUCSSES;
            EXPECT_TRUE(page->find(std::string{badge} + (allowed ? ".allowed_mc" : ".refused_mc"))) << run;
        }
    }
}

TEST_F(PackagedArt, EveryPostHasItsPictureAndEveryPostedGiftItsClip) {
    IThirdPartyCommands& social = *Manager::C().thirdPartyCommansController;
    auto& posts = StandIns::hostPage().calls;
    posts.clear();

    constexpr int giftIds = 200;
    for (int giftId = 1; giftId <= giftIds; ++giftId) {
        const std::size_t before = posts.size();
        social.sendBuyGiftOpenGraphEvent(giftId, "");
        // Most of the numbers tried belong to no posted gift. Only a call that added a post must
        // have a clip, and the total of nine checked afterwards keeps the loop from passing with
        // no posts at all.
        if (posts.size() > before) {
            const ClipPackage gift = package(GIFTS_FOLDER + ("gift_" + Str::of(giftId)) + ".clips");
            EXPECT_GT(gift.instantiate(gift.root())->width(), 0) << giftId;
        }
    }
    EXPECT_EQ(posts.size(), 9);
    for (const int gameId : VALID_GAME_IDS) {
        social.sendWinOpenGraphEvent(gameId, 1);
        social.sendPlayGameOpenGraphEvent(gameId, 1);
    }
    for (std::size_t rank = 1; rank < RANK_NAMES.size(); ++rank)
        social.sendReachRankOpenGraphEvent(static_cast<int>(rank), std::string{RANK_NAMES[rank]});
    social.sendReachLevelOpenGraphEvent(2);
    // This picture is drawn by lot.
    for (int draw = 0; draw < 40; ++draw)
        social.sendBonusOpenGraphEvent("", 1);

    for (const StandInHostPage::Call& post : posts) {
        constexpr std::size_t pictureArgument = 2;
        // All the posts collected above carry the path of their picture as the third argument. A
        // call with fewer arguments or another type there throws and fails the test.
        const auto& path = std::get<std::string>(post.arguments.at(pictureArgument));
        EXPECT_FALSE(QImage::fromData(QByteArray::fromStdString(packaged(path))).isNull()) << path;
    }
}

} // namespace
} // namespace kestrova
