#pragma once

namespace Pelcro {

// Starts the current town's music. The last town has none of its own, and keeps what is playing; a run
// that begins there has the music of the town before it.
void PlayTownMusic();

} // namespace Pelcro
