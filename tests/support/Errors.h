#pragma once

// Any error that the engine catches fails the running test, unless the test says that it expects it.
void ExpectCaughtErrors(int count);
