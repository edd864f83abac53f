#pragma once

// Any error that the engine catches fails the running test, unless the test says that it expects it.
void ExpectCaughtErrors(int count);

// So does any error that the game logs, such as a lookup that misses.
void ExpectLoggedErrors(int count);
