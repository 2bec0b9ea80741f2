#pragma once

// The dining room's records together: guests with their orders, the store scene and the drink stock.
#include "rules/records/model/drink_inventory_data.h"
#include "rules/records/model/guest_data.h"
#include "rules/records/model/store_scene_data.h"
