#pragma once

#include "platform/display/Effects.h"
#include "platform/display/Geometry.h"
#include "platform/events/EventDispatcher.h"

#include <optional>

namespace kestrova {

class Artwork;
class Container;
class Stage;
struct Raster;

/// A node of the display tree. It is made with `make`, owned by its parent, and stays alive until control returns to
/// the event loop when it is removed, so it may remove itself from any of its own functions.
class DisplayObject : public EventDispatcher {
public:
    /// Raised on each object that joins or leaves the stage, but not on one that moves within it.
    static constexpr char ADDED_TO_STAGE[] = "addedToStage";
    static constexpr char REMOVED_FROM_STAGE[] = "removedFromStage";

    DisplayObject() { ++_liveCount; }
    ~DisplayObject() override { --_liveCount; }
    static int liveCount() { return _liveCount; }

    /// The step of `make` after the constructor.
    virtual void onCreated() {}

    /// A shared reference to this object as a `T`, or null when it is none.
    template <class T = DisplayObject>
    Ref<T> ref() {
        return std::dynamic_pointer_cast<T>(shared_from_this());
    }

    Container* parent() const { return _parent; }
    /// Null while the object is not on the stage.
    Stage* stage() const { return _stage; }
    /// Does nothing without a parent.
    void removeFromParent();

    double x() const { return _position.x; }
    double y() const { return _position.y; }
    Point position() const { return _position; }
    double scaleX() const { return _scaleX; }
    double scaleY() const { return _scaleY; }
    /// Degrees clockwise.
    double rotation() const { return _rotation; }
    void setX(double x) { setPosition({x, _position.y}); }
    void setY(double y) { setPosition({_position.x, y}); }
    void setPosition(Point position);
    void setScaleX(double scale);
    void setScaleY(double scale);
    void setScale(double scale);
    void setRotation(double degrees);

    /// The size of the bounds in the parent. Setting it scales the object.
    double width() const { return matrix().map(localBounds()).width; }
    double height() const { return matrix().map(localBounds()).height; }
    void setWidth(double width);
    void setHeight(double height);

    /// The box around the content, shown or not, in the object's own coordinates.
    virtual Rect localBounds() const = 0;
    /// That box in the coordinates of `space`, and in those of the stage.
    Rect getBounds(const DisplayObject& space) const;
    Rect stageBounds() const { return stageMatrix().map(localBounds()); }

    /// From the object's coordinates to its parent's, and to the stage's.
    Matrix matrix() const;
    Matrix stageMatrix() const;
    Point localToGlobal(Point local) const { return stageMatrix().map(local); }
    Point globalToLocal(Point global) const { return stageMatrix().inverted().map(global); }

    bool visible() const { return _visible; }
    double alpha() const { return _alpha; }
    const ColorTransform& colorTransform() const { return _colorTransform; }
    const ColorAdjustment& colorAdjustment() const { return _colorAdjustment; }
    const Glow& glow() const { return _glow; }
    void setVisible(bool visible);
    void setAlpha(double alpha);
    void setColorTransform(const ColorTransform& transform);
    void setColorAdjustment(const ColorAdjustment& adjustment);
    void setGlow(const Glow& glow);
    /// Shows the object only where `mask`, which is then not drawn itself, is opaque. Null takes the mask away.
    void setMask(const Ref<DisplayObject>& mask);
    /// Draws the object and its children as one picture, made again only when they change.
    void setCacheAsBitmap(bool cached);
    /// Whether the object is on the stage, and it and all its ancestors are visible on their current frames.
    bool shown() const;

    /// Lets the object follow the pointer, its position held within `bounds` (in the parent's coordinates).
    void startDrag(std::optional<Rect> bounds = {});
    void stopDrag();

    /// An event that bubbles goes on to the ancestors that the object had when it was raised.
    void dispatchEvent(const Event& event) override;

    std::string name;
    /// Whether the object itself can be the target of pointer events.
    bool mouseEnabled = true;
    /// Whether the pointer shows a hand over the object.
    bool buttonMode = false;

protected:
    /// What a point hits. Art has no target of its own and leaves the choice to the containers around it.
    struct Hit {
        DisplayObject* target = nullptr;
        bool art = false;
    };

    virtual Hit hitContent(Point local);
    virtual const Artwork* artwork() const { return nullptr; }
    /// A factor on the brightness, apart from the colour transform.
    virtual double shade() const { return 1; }
    /// The object has joined or left the stage.
    virtual void stageChanged() {}

    /// The object's place or tint has changed; or its content.
    void invalidate();
    void invalidateContent();

private:
    friend class Clip;
    friend class Container;
    friend class DrawListBuilder;
    friend class Stage;

    /// The pixels that last showed this object, to be found again without laying it out or hashing it.
    struct PaintMemo {
        std::weak_ptr<const Raster> raster;
        std::uint64_t revision = 0;
        std::uint64_t colors = 0;
        Point scale;
        Point wantedScale;
    };

    template <class T>
    void change(T& field, const T& value);
    bool drawn() const { return _visible && _inFrame; }
    Hit hitTest(Point inParent);
    /// Takes the parent's stage and tells the object and its descendants if that is a change.
    void followParent();

    Container* _parent = nullptr;
    Stage* _stage = nullptr;
    Point _position;
    double _scaleX = 1;
    double _scaleY = 1;
    double _rotation = 0;
    double _alpha = 1;
    bool _visible = true;
    bool _inFrame = true;
    bool _isMask = false;
    bool _cacheAsBitmap = false;
    ColorTransform _colorTransform;
    ColorAdjustment _colorAdjustment;
    Glow _glow;
    std::weak_ptr<DisplayObject> _mask;
    std::uint64_t _revision = 1;
    mutable PaintMemo _memo;
    static inline int _liveCount = 0;
};

} // namespace kestrova
