#pragma once

// The game is written in the engine's words, so its namespace sees them all.
namespace engine {
}

namespace Pelcro {
using namespace engine;
}
