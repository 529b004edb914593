// The records as JSON.
#pragma once

#include "platform/storage/json.h"
#include "state/game_params.h"

// The tuning in force, with the tables of the modes and of the upgrades that it comes from.
Json toJson(const GameParams& params);
