#pragma once

#include "common/views/ViewBase.h"

namespace kestrova {

class AssetsModel;

/// The loading screen, with the progress of the skin. Its own picture is packaged apart from the skin.
class PreloaderView final : public ViewBase {
public:
    explicit PreloaderView(const Ref<AssetsModel>& assetsModel);

    void onCreated() override;

    /// Shows a text under the progress bar.
    void writeMessage(const std::string& message);

private:
    void onAdded() override;
    void showProgress();
    void layOut();

    const AssetsModel& _assets;
    const Ref<Clip> _mc;
};

} // namespace kestrova
