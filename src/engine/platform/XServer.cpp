#include "engine/platform/XServer.h"

#include <X11/Xlib.h>

#include <cstdlib>

namespace engine::XServer {
namespace {

void (*theLastWords)() = nullptr;
// Xlib's own, which says what happened and ends the program.
XIOErrorHandler theLibrarys = nullptr;

int Lost(Display* display)
{
    if (theLastWords)
        theLastWords();
    // Nothing can go on over a connection that is gone, so neither handler may return to Xlib.
    if (theLibrarys)
        theLibrarys(display);
    std::exit(EXIT_FAILURE);
}

} // namespace

void OnLoss(void (*lastWords)())
{
    theLastWords = lastWords;
    if (const XIOErrorHandler previous = XSetIOErrorHandler(Lost); previous != Lost)
        theLibrarys = previous;
}

} // namespace engine::XServer
