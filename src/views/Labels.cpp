/*
 * Fills text fields, found by their path in a clip, in two ways: `write` copies the strings once
 * and must be called again after a change of language, while `bind` hands the field its key.
 */
#include "views/Labels.h"

#include "common/utils/TextMap.h"
#include "core/Manager.h"
#include "core/ManagerModel.h"
#include "platform/display/Container.h"
#include "platform/display/TextField.h"

namespace kestrova::Labels {

void write(const Container& clip, std::initializer_list<Entry> entries) {
    if (!Manager::M().textMapLoaded)
        return;
    for (const Entry& entry : entries)
        clip.label(entry.path)->setText(Manager::M().textMap->getText(entry.key));
}

void bind(const Container& clip, std::initializer_list<Entry> entries) {
    for (const Entry& entry : entries)
        clip.label(entry.path)->setTextKey(entry.key, false);
}

} // namespace kestrova::Labels
