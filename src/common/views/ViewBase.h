#pragma once

#include "common/utils/events/ListenerGroup.h"
#include "platform/display/Container.h"

namespace kestrova {

/// Base of the views: a model, a group of subscriptions, and a life cycle tied to being on the stage.
class ViewBase : public Container {
public:
    /// Raised at the end of the frame in which the view left the stage.
    static constexpr char OFF_STAGE[] = "offStage";

    explicit ViewBase(Ref<EventDispatcher> viewModel = nullptr) : model(std::move(viewModel)) {}

    /// Switches the pointer input of all `buttons` on or off; `enable` also takes the darkening away.
    void enable();
    void disable(bool darken = false);
    bool disabled() const { return _disabled; }
    bool initiated() const { return _initiated; }

    /// Everything below the view that can take pointer input, as it was when first asked for.
    std::vector<Ref<DisplayObject>> buttons();

    /// The model as a `T`, or null when it is none.
    template <class T = EventDispatcher>
    Ref<T> getModel() const {
        return std::dynamic_pointer_cast<T>(model);
    }

protected:
    /// The view has come on the stage, or has left it. Overrides call these too.
    virtual void onAdded();
    virtual void onRemoved();
    /// Runs the first time that the view is on the stage.
    virtual void initComponents() { _initiated = true; }

    /// Every view below this one, as it was when first asked for.
    std::vector<Ref<ViewBase>> childViews();

    ListenerGroup listeners;
    const Ref<EventDispatcher> model;

private:
    void stageChanged() final;
    void setInput(bool on);

    std::optional<std::vector<std::weak_ptr<ViewBase>>> _childViews;
    std::optional<std::vector<std::weak_ptr<DisplayObject>>> _buttons;
    bool _initiated = false;
    bool _disabled = false;
    Handle _frameEnd;
};

} // namespace kestrova
