/*
 * Derives all sizes from two ratios, stage to design, one for each axis. The smaller fits the
 * design in and the larger covers the stage. Nothing is cached, so a caller has to place and size
 * its objects again when the stage changes.
 */
#include "views/Screen.h"

#include "common/Consts.h"
#include "core/Manager.h"
#include "models/AssetsModel.h"
#include "platform/display/Button.h"
#include "platform/display/Stage.h"

#include <algorithm>

namespace kestrova::Screen {
namespace {

Point ratios() {
    const Stage& stage = Manager::stage();
    return {stage.stageWidth() / Consts::APP_WIDTH, stage.stageHeight() / Consts::APP_HEIGTH};
}

} // namespace

double fitScale() {
    return std::min(ratios().x, ratios().y);
}

double coverScale() {
    return std::max(ratios().x, ratios().y);
}

// On a stage of 2048 × 768 the ratios are 1 and 0.5, so the fit scale is 0.5 and the screen is
// 4096 × 1536 design units.
double width() {
    return Manager::stage().stageWidth() / fitScale();
}

double height() {
    return Manager::stage().stageHeight() / fitScale();
}

void place(DisplayObject& object, double scale) {
    object.setScale(scale);
    object.setX(Manager::stage().stageWidth() / 2.0);
}

void span(DisplayObject& part) {
    part.setWidth(width());
    // The parent's origin is the middle of the screen, so the left edge lies half a width before
    // it: -2048 for a width of 4096.
    part.setX(-width() / 2);
}

Ref<Button> makeBlocker() {
    Ref<Button> blocker = AssetsModel::Modal_btn.create<Button>();
    blocker->buttonMode = false;
    sizeBlocker(*blocker);
    return blocker;
}

void sizeBlocker(DisplayObject& blocker) {
    blocker.setWidth(width());
    blocker.setHeight(height());
}

} // namespace kestrova::Screen
