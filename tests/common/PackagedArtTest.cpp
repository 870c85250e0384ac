#include "commands/thirdParty/IThirdPartyCommands.h"
#include "common/utils/Str.h"
#include "core/ManagerController.h"
#include "models/AssetsModel.h"
#include "platform/display/package/ClipPackage.h"
#include "platform/storage/AppFiles.h"
#include "support/StandIns.h"
#include "support/TestClient.h"

#include <QImage>
#include <gmock/gmock.h>

namespace kestrova {
namespace {

using namespace Consts;

struct PackagedArt : testing::Test, TestClient {
    PackagedArt() {
        settings.manufacturer = "Android";
        load();
    }

    static std::string packaged(const std::string& path) { return AppFiles::current().read(path).value_or(""); }
    static ClipPackage package(const std::string& path) { return {packaged(path), ClipPackage::Origin::application}; }
};

TEST_F(PackagedArt, EachSkinFileHoldsEveryTemplateAndSoundOfTheContract) {
    for (const auto& entry : SKIN_URL_MAP) {
        SCOPED_TRACE(entry.second);
        const ClipPackage skin = package(ASSETS_FOLDER + std::string{entry.second});
        for (const SkinAsset& asset : AssetsModel::templates()) {
            ASSERT_TRUE(skin.hasTemplate(asset.name)) << asset.name;
            EXPECT_GT(skin.instantiate(asset.name)->width(), 0) << asset.name;
        }
        for (const SkinAsset& asset : AssetsModel::sounds()) {
            const std::string* const sound = skin.sound(asset.name);
            EXPECT_TRUE(sound && sound->starts_with("RIFF")) << asset.name;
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
        const auto& path = std::get<std::string>(post.arguments.at(pictureArgument));
        EXPECT_FALSE(QImage::fromData(QByteArray::fromStdString(packaged(path))).isNull()) << path;
    }
}

} // namespace
} // namespace kestrova
