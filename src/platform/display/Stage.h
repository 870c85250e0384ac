#pragma once

#include "platform/display/Container.h"
#include "platform/input/Keyboard.h"
#include "platform/input/Pointer.h"

namespace kestrova {

/// The root of the display tree: a surface of a fixed size, in pixels, that receives the user's input.
class Stage final : public Container {
public:
    static constexpr char RESIZE[] = "resize";

    using Translator = std::function<std::string(std::string_view key)>;

    Stage(int width, int height);

    int stageWidth() const { return _width; }
    int stageHeight() const { return _height; }
    /// For a surface that really changes, such as a phone's. A desktop window scales the stage instead.
    void resize(int width, int height);

    bool fullScreen() const { return _fullScreen; }
    void setFullScreen(bool fullScreen);

    Pointer& pointer() { return _pointer; }
    Keyboard& keyboard() { return _keyboard; }
    /// The topmost object that takes pointer input at `point`; the stage itself when there is none.
    Ref<DisplayObject> objectAt(Point point);

    /// Supplies the texts that templates name by key; `retranslate` reads them again.
    void setTranslator(Translator translator);
    std::string translate(std::string_view key) const { return _translator ? _translator(key) : ""; }
    void retranslate() { retranslateBelow(*this); }

    /// Runs whenever what the stage shows may have changed.
    Callback onChange;

private:
    friend class DisplayObject;

    void requestPaint() const;
    static void retranslateBelow(const Container& container);

    int _width;
    int _height;
    bool _fullScreen = false;
    Translator _translator;
    Pointer _pointer{*this};
    Keyboard _keyboard;
};

} // namespace kestrova
