#include "core/ManagerView.h"

#include "core/ManagerController.h"
#include "core/ManagerModel.h"
#include "views/Screen.h"
#include "views/windows/MessageWindowsManager.h"

namespace kestrova {

ManagerView::ManagerView(ManagerModel& models, ManagerController& controllers)
    : messageWindowsManager(std::make_unique<MessageWindowsManager>()), _models(models), _controllers(controllers) {}

ManagerView::~ManagerView() = default;

void ManagerView::onCreated() {
    for (const Ref<Container>& layer : {backLayer, midLayer, tableLayer, headerLayer, animLayer, frontLayer})
        addChild(layer);
    // Cards in flight must not swallow a touch meant for the table.
    animLayer->mouseEnabled = animLayer->mouseChildren = false;
}

void ManagerView::initComponents() {
    Screen::place(*frontLayer);
}

void ManagerView::switchMidLayerView(std::string_view viewName) {
    showScreen(screenNamed(viewName));
}

Ref<DisplayObject> ManagerView::screenNamed(std::string_view /*viewName*/) const {
    return nullptr;
}

void ManagerView::showScreen(const Ref<DisplayObject>& screen) {
    if (const Ref<DisplayObject> former = std::exchange(_screen, screen))
        former->removeFromParent();
    if (screen)
        midLayer->addChild(screen);
}

} // namespace kestrova
