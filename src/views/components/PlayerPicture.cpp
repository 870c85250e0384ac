/*
 * Swaps the picture at child index 1 of a holder and leaves child 0 alone.
 */
#include "views/components/PlayerPicture.h"

#include "common/utils/Loader_U.h"
#include "models/AssetsModel.h"

namespace kestrova {

void PlayerPicture::clear(Container& holder) {
    holder.removeChildAt(1);
}

void PlayerPicture::showDefault(Container& holder) {
    clear(holder);
    const Ref<Clip> picture = AssetsModel::DefaultImage_mc.create();
    // The size is read after the old picture has gone, so that picture cannot influence it.
    picture->setWidth(holder.width());
    picture->setHeight(holder.height());
    holder.addChild(picture);
}

Handle PlayerPicture::load(Container& holder, std::string_view skinId, std::string_view avatarId) {
    clear(holder);
    return Loader_U::loadProfilePic(skinId, avatarId, &holder, Loader_U::ON_TOP, holder.width(), holder.height());
}

} // namespace kestrova
