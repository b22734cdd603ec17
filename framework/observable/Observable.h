#pragma once

// Every operator of the facade `Observable`: the views derived from
// sequences and maps, the walks and watchers, the keyed set that follows a
// sequence, the property-map operations and `asEnumerable`. Each family
// declares its operators in its own header; include one of those where a
// single family is enough.

#include "framework/observable/CVRange.h"
#include "framework/observable/ObservableGroupOps.h"
#include "framework/observable/ObservableJoinOps.h"
#include "framework/observable/ObservableKeyedSetOps.h"
#include "framework/observable/ObservableMapViewOps.h"
#include "framework/observable/ObservableNamespaceOps.h"
#include "framework/observable/ObservablePadOps.h"
#include "framework/observable/ObservablePropertyMaps.h"
#include "framework/observable/ObservableReduceOps.h"
#include "framework/observable/ObservableSeqOps.h"
#include "framework/observable/ObservableSortOps.h"
#include "framework/observable/ObservableWindowOps.h"
