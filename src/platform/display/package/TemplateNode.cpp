/*
 * Turns a tree of template nodes into display objects. instantiate() makes the object for the
 * node's kind and then sets the common properties; for clips and buttons, fill() calls
 * instantiate() on every child, so each child is complete before its parent receives it.
 */
#include "platform/display/package/TemplateNode.h"

#include "platform/display/Button.h"
#include "platform/display/Shape.h"
#include "platform/display/TextField.h"

namespace kestrova {
namespace {

Ref<DisplayObject> makeText(const TemplateNode& node) {
    auto field = make<TextField>(node.box.value_or(Rect{}), node.style);
    field->setText(node.text);
    // Must follow setText(), which clears the key; the text set there remains as the fallback.
    field->setTextKey(node.key, node.rich);
    return field;
}

Ref<DisplayObject> fill(const Ref<Clip>& clip, const TemplateNode& node) {
    for (const TemplateNode& inner : node.children) {
        const Ref<DisplayObject> child = inner.instantiate();
        clip->addChild(child);
        if (inner.motion)
            clip->animateChild(child, inner.motion);
    }
    // Masks wait until all children are in, since a mask can name a later sibling. The index fits
    // because each node added one child, in order.
    for (std::size_t index = 0; index < node.children.size(); ++index)
        if (const std::string& mask = node.children[index].mask; !mask.empty())
            clip->children()[index]->setMask(clip->find(mask));
    clip->fixedBounds = node.box;
    // Can only switch the children's touches off, never on.
    clip->mouseChildren = clip->mouseChildren && node.touchable;
    if (node.playing)
        clip->play();
    return clip;
}

Ref<DisplayObject> makeObject(const TemplateNode& node) {
    switch (node.kind) {
    case TemplateNode::Kind::clip: return fill(make<Clip>(node.timeline), node);
    case TemplateNode::Kind::button: return fill(make<Button>(node.timeline), node);
    case TemplateNode::Kind::text: return makeText(node);
    default: return make<Shape>(node.box.value_or(Rect{}), node.art);
    }
}

} // namespace

Ref<DisplayObject> TemplateNode::instantiate() const {
    Ref<DisplayObject> object = makeObject(*this);
    object->name = name;
    object->mouseEnabled = touchable;
    object->setPosition(position);
    object->setScaleX(scale.x);
    object->setScaleY(scale.y);
    object->setRotation(rotation);
    object->setAlpha(alpha);
    object->setVisible(visible);
    object->setCacheAsBitmap(cached);
    if (tint)
        object->setColorTransform(ColorTransform::paint(*tint));
    return object;
}

} // namespace kestrova
