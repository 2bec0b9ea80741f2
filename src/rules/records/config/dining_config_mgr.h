#pragma once

// The dining room's table managers together: scenes, tables, guests, drinks, order sizes and dialogues.
#include "rules/records/config/demand_config_mgr.h"
#include "rules/records/config/dialogue_config_mgr.h"
#include "rules/records/config/drink_config_mgr.h"
#include "rules/records/config/guest_config_mgr.h"
#include "rules/records/config/store_scene_config_mgr.h"
#include "rules/records/config/table_config_mgr.h"
