#pragma once

#include "platform/events/Handle.h"

#include <string>

namespace kestrova {

class AssetsModel;

/// Loads the skin and, once it is in, has the sounds prepared and the screens built.
class AssetsController {
public:
    explicit AssetsController(Ref<AssetsModel> model) : _model(std::move(model)) {}

    /// `callback` runs just before `GRAPHICS_LOADED_EVENT`; `onError` instead, when the skin cannot be used.
    void load(Callback callback = {}, Callback onError = {});

private:
    void onComplete(const std::string& bytes);
    void onFailure(const std::string& reason);

    Ref<AssetsModel> _model;
    Callback _callback;
    Callback _onError;
    Handle _loading;
};

} // namespace kestrova
