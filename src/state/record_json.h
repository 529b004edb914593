// The records as JSON.
#pragma once

#include "platform/storage/json.h"
#include "state/game_params.h"

Json toJson(const GameParams& params);
