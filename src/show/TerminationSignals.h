#pragma once
// The ending signals of a hosted show: a screensaver host ends its program with SIGTERM (a
// user at a terminal with SIGINT, a closed session with SIGHUP). The signal handler only writes
// one byte to a pipe; the event loop reads it and runs the ending on the window thread, where
// the music and the display may be stopped.
#include <functional>

class QObject;

// Installs the handlers for SIGTERM, SIGINT and SIGHUP. Call before the application object, so
// a signal that comes early is kept in the pipe until the loop runs. Returns false when the pipe
// cannot be made (the signals then keep their default action, which ends the process).
bool CatchTerminationSignals();

// Runs onSignal on the event loop of owner's thread at the first caught signal (also one that
// came before this call). Needs CatchTerminationSignals and an application object.
void OnTerminationSignal(QObject& owner, std::function<void()> onSignal);
