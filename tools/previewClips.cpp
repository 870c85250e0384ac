// Draws templates into a PNG, for work on the skin. One template is shown as the client would place a screen or a
// window; several are shown side by side, each with a thin line around its bounds.

#include "platform/Application.h"
#include "platform/data/Number.h"
#include "platform/data/Xml.h"
#include "platform/display/OffscreenSurface.h"
#include "platform/display/Stage.h"
#include "platform/display/package/ClipPackage.h"
#include "platform/time/ManualClock.h"

#include <QColor>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iostream>
#include <sstream>

using namespace kestrova;

namespace {

// Binary mode keeps every byte of a package as it is. A file that cannot be opened gives an empty
// string, not an exception.
std::string readFile(const std::string& path) {
    std::ostringstream content;
    content << std::ifstream{path, std::ios::binary}.rdbuf();
    return content.str();
}

// A file that does not parse leaves the map empty, and an unknown key gives an empty text; for a
// repeated key the last entry wins. The lambda holds its own copy of the map, so it may outlive
// this function.
Stage::Translator translatorOf(const std::string& path) {
    std::map<std::string, std::string, std::less<>> texts;
    for (XmlElement& entry : Xml::childrenOfRoot(readFile(path)).value_or(std::vector<XmlElement>{}))
        texts[entry.attributes["key"]] = entry.attributes["value"];
    return [texts](std::string_view key) { return texts.contains(key) ? texts.find(key)->second : ""; };
}

// Fits a 2048 by 1536 layout into the stage by the tighter side: 1024x1024 gives min(0.5, 0.67) =
// 0.5. Only x is set, to the middle, so y keeps the value the clip came with.
void placeAsScreen(DisplayObject& clip, const Stage& stage) {
    const double scale = std::min(stage.stageWidth() / 2048.0, stage.stageHeight() / 1536.0);
    clip.setScale(scale);
    clip.setX(stage.stageWidth() / 2.0);
}

void placeInGrid(const Stage& stage) {
    // Aims at half as many columns again as rows: 5 clips give ceil(2.74) = 3 columns and 2 rows.
    // An empty stage would give 0 columns and a division by zero, so the caller comes here only
    // with two or more names.
    const int columns = static_cast<int>(std::ceil(std::sqrt(stage.numChildren() * 1.5)));
    const int rows = (stage.numChildren() + columns - 1) / columns;
    const Point cell{1.0 * stage.stageWidth() / columns, 1.0 * stage.stageHeight() / rows};
    for (int index = 0; index < stage.numChildren(); ++index) {
        DisplayObject& clip = *stage.getChildAt(index);
        const Rect bounds = clip.localBounds();
        const int row = index / columns;
        // Leaves a tenth of the cell free and enlarges at most three times. A clip of 200x50 in a
        // cell of 400x300 gets min(1.8, 5.4, 3) = 1.8.
        clip.setScale(std::min({0.9 * cell.x / bounds.width, 0.9 * cell.y / bounds.height, 3.0}));
        // Subtracting the centre of the bounds puts the drawing, not its registration point, in
        // the middle of the cell. The scale must be set before this, as stageBounds depends on it.
        clip.setPosition(Point{(index % columns + 0.5) * cell.x, (row + 0.5) * cell.y} - clip.stageBounds().center());
    }
}

int preview(const std::vector<std::string>& arguments) {
    const Application application{true};
    ManualClock clock;
    const std::string folder = application.applicationFolder();
    std::map<std::string, std::string> options{{"--size", "1365x1024"},
                                               {"--package", folder + "/assets/skin_graphic_kestrova_android.clips"},
                                               {"--frame", "1"},
                                               {"--lang", "en"}};
    std::vector<std::string> names;
    for (std::size_t index = 1; index < arguments.size(); ++index) {
        // An option counts only with a value after it; anything else is taken as a template name.
        // A repeated option keeps its last value.
        if (options.contains(arguments[index]) && index + 1 < arguments.size()) {
            options[arguments[index]] = arguments[index + 1];
            ++index;
        } else {
            names.push_back(arguments[index]);
        }
    }

    const std::string& size = options["--size"];
    // "1365x1024" splits at the x. Without an x, find gives npos and npos + 1 wraps to 0, so both
    // halves are the whole text and "800" means 800x800.
    const auto stage =
        make<Stage>(Number::integer(size.substr(0, size.find('x'))), Number::integer(size.substr(size.find('x') + 1)));
    stage->setTranslator(translatorOf(folder + "/Kestrova_" + options["--lang"] + ".xml"));
    const ClipPackage package{readFile(options["--package"]), ClipPackage::Origin::application};
    for (const std::string& name : names) {
        const Ref<Clip> clip = package.instantiate(name);
        clip->gotoAndStop(Number::integer(options["--frame"]));
        stage->addChild(clip);
    }
    if (names.size() > 1)
        placeInGrid(*stage);
    else if (!names.empty())
        placeAsScreen(*stage->getChildAt(0), *stage);

    OffscreenSurface surface{*stage};
    surface.paint();
    QImage picture = surface.image();
    QPainter painter{&picture};
    painter.setPen(QColor{255, 0, 255, 110});
    // The frames are painted on the finished image, so they are not part of the stage and do not
    // change any bounds.
    for (const Ref<DisplayObject>& clip : stage->children())
        if (const Rect box = clip->stageBounds(); names.size() > 1)
            painter.drawRect(QRectF{box.x, box.y, box.width, box.height});
    return picture.save(QString::fromStdString(arguments[0])) ? 0 : 1;
}

} // namespace

int main(int count, char** arguments) {
    if (count < 3) {
        std::cerr
            << "usage: previewClips OUT.png TEMPLATE... [--size WxH] [--package FILE] [--frame N] [--lang CODE]\n";
        return 2;
    }
    try {
        // The program's own name is dropped, so preview finds the output path at index 0 and the
        // rest from 1.
        return preview({arguments + 1, arguments + count});
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
