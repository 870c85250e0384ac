/*
 * Shows how far the assets have loaded, as a bar and as a percentage. The progress event of the
 * model redraws both, and a resize of the stage lays the picture out again. Both steps also run
 * once when the view is added, so it does not wait for an event to look right.
 */
#include "views/login/PreloaderView.h"

#include "common/Consts.h"
#include "common/utils/Str.h"
#include "core/Manager.h"
#include "models/AssetsModel.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/display/package/ClipPackage.h"
#include "platform/storage/AppFiles.h"
#include "views/Screen.h"

#include <algorithm>

namespace kestrova {
namespace {

Ref<Clip> loadPicture() {
    const std::string file = std::string{Consts::ASSETS_FOLDER} + "preloader.clips";
    const std::optional<std::string> bytes = AppFiles::current().read(file);
    // The constructor initialises _mc from here, so without the picture it throws and no view
    // comes into being.
    if (!bytes)
        throw ClipError{"cannot read " + file};
    return ClipPackage{*bytes, ClipPackage::Origin::application}.instantiate("Preloader_mc");
}

} // namespace

PreloaderView::PreloaderView(const Ref<AssetsModel>& assetsModel)
    : ViewBase(assetsModel), _assets(*assetsModel), _mc(loadPicture()) {}

void PreloaderView::onCreated() {
    addChild(_mc);
    listeners.add({this, &PreloaderView::showProgress}, *model, Consts::PROGRESS_EVENT);
    listeners.add({this, &PreloaderView::layOut}, Manager::stage(), Stage::RESIZE);
}

void PreloaderView::writeMessage(const std::string& message) {
    _mc->label("progress_mc.failure_lbl")->setText(message);
}

void PreloaderView::onAdded() {
    ViewBase::onAdded();
    showProgress();
    layOut();
}

void PreloaderView::showProgress() {
    // The cap keeps the bar and the text from passing 100%.
    const double loaded = std::min(_assets.bytesLoaded(), _assets.bytesTotal);
    // At least 1, so that a total of 0 gives 0% and no division by zero. With 512 of 2048 bytes
    // the bar's scale is 0.25 and the text says 25%.
    const double total = std::max(_assets.bytesTotal, 1.0);
    const std::string text = "LOADING - " + Str::of(Number::integer(loaded * 100 / total)) + '%';
    _mc->child("progress_mc.status_mc.mask_mc")->setScaleX(loaded / total);
    _mc->label("progress_mc.loading_lbl")->setText(text);
    _mc->label("progress_mc.loadingShadow_lbl")->setText(text);
}

void PreloaderView::layOut() {
    Screen::place(*_mc, 1);
    // The background covers the stage, while the progress part has a scale of its own that fits
    // into it.
    _mc->child("background_mc")->setScale(Screen::coverScale());
    const Ref<DisplayObject> progress = _mc->child("progress_mc");
    progress->setScale(Screen::fitScale());
    progress->setY(Manager::stage().stageHeight() / 2.0);
}

} // namespace kestrova
