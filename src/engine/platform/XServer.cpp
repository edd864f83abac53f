#include "engine/platform/XServer.h"

#include <X11/Xlib.h>

#include <cstdlib>

namespace engine::XServer {
namespace {

void (*lastWordsOnLoss)() = nullptr;
// Xlib's own, which says what happened and ends the program.
XIOErrorHandler xlibsOwn = nullptr;

int Lost(Display* display)
{
    if (lastWordsOnLoss)
        lastWordsOnLoss();
    // Nothing can go on over a connection that is gone, so this may not return to Xlib, and neither may its own.
    if (xlibsOwn)
        xlibsOwn(display);
    std::exit(EXIT_FAILURE);
}

} // namespace

void OnLoss(void (*lastWords)())
{
    lastWordsOnLoss = lastWords;
    if (const XIOErrorHandler previous = XSetIOErrorHandler(Lost); previous != Lost)
        xlibsOwn = previous;
}

} // namespace engine::XServer
