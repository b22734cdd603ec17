#include "framework/host/data/ConfigInfoManagerInstance.h"
#include "game/shell/data/GameTables.h"

namespace Q = Brask::Quarvel;

// The text tables: the localized texts and the tips.
// Each table's `instance`, and with it the table's loader, is compiled here
// only: every other unit sees its declaration.
template std::shared_ptr<Q::LocalizationInfoManager> LumHost::data::ConfigInfoManagerOf<Q::LocalizationInfoManager>::instance();
template std::shared_ptr<Q::TipsInfoManager> LumHost::data::ConfigInfoManagerOf<Q::TipsInfoManager>::instance();
