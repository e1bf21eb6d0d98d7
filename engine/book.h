// Stored strategy tables of the engine (inside the library only).
#pragma once

#include "engine/engine.h"

namespace cubilon {
namespace engine {

// The proven move for this position from the compiled-in tables, or -1 when none is stored.
int BookMove(const Position& pos);

}  // namespace engine
}  // namespace cubilon
