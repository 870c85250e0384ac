#pragma once

#include "common/models/ModelBase.h"
#include "models/EventBlock.h"

namespace kestrova {

/// A model of the table. The changes that it marks "blockable" are not raised during an `EventBlock`.
class BlockableModel : public ModelBase {
protected:
    void updateUnlessBlocked(std::string_view property, std::any newValue = {}) {
        if (!EventBlock::BLOCK_EVENTS)
            update(property, std::move(newValue));
    }

    /// Stores and reports a value that differs from the field's.
    template <class T>
    void changeUnlessEqual(T& field, T value, std::string_view property) {
        if (field == value)
            return;
        field = std::move(value);
        updateUnlessBlocked(property, field);
    }
};

} // namespace kestrova
