#pragma once

namespace engine::XServer {

// Xlib ends the program as soon as the X server that it draws on goes away, from inside whatever call noticed it. This
// does that work first, and then lets the program end as before.
void OnLoss(void (*lastWords)());

} // namespace engine::XServer
