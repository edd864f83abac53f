#pragma once

namespace Pelcro {

// Starts the current town's music. The last town has none of its own, and keeps what is playing.
void PlayTownMusic();

} // namespace Pelcro
