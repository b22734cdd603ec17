/*
 * Holds the one explicit instantiation that the header's extern template declarations refer to.
 */
#include "game/shell/popup/GalleryPopupUIPanel.h"

namespace LumEngine::observable {

template class LiveSequences<std::string, Brask::Quarvel::GalleryEntry>;
template class MutableSeq<datastructure::Pair<std::string, Brask::Quarvel::GalleryEntry>>;

}  // namespace LumEngine::observable
