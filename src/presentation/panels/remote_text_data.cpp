/*
 * Ties the collection's one field to the "pairs" key of its data.
 */
#include "presentation/panels/remote_text_data.h"

#include "engine/data/json.h"

namespace game {

void TextDataCollection::Fields(engine::FieldList& f) { f("pairs", pairs); }

}  // namespace game
