/*
 * Ends the climb of changes by calling onChange, and walks the tree to refresh translated texts.
 */
#include "platform/display/Stage.h"

#include "platform/display/TextField.h"

namespace kestrova {

Stage::Stage(int width, int height) : _width(width), _height(height) {
    // The root has no parent to take a stage from, so it is its own. Its children inherit this
    // pointer through followParent.
    _stage = this;
}

void Stage::resize(int width, int height) {
    _width = width;
    _height = height;
    requestPaint();
    dispatchEvent(Event{RESIZE});
}

void Stage::setFullScreen(bool fullScreen) {
    _fullScreen = fullScreen;
    requestPaint();
}

Ref<DisplayObject> Stage::objectAt(Point point) {
    DisplayObject* const target = hitTest(point).target;
    return target ? target->ref() : ref();
}

void Stage::setTranslator(Translator translator) {
    _translator = std::move(translator);
    retranslate();
}

void Stage::requestPaint() const {
    if (onChange)
        onChange();
}

void Stage::retranslateBelow(const Container& container) {
    for (const Ref<DisplayObject>& held : container.children()) {
        // Only fields with a key depend on the translator; others keep their text. Containers are
        // searched to any depth.
        if (auto* field = dynamic_cast<TextField*>(held.get()); field && !field->_key.empty())
            field->refresh();
        else if (const auto* inner = dynamic_cast<Container*>(held.get()))
            retranslateBelow(*inner);
    }
}

} // namespace kestrova
