#pragma once

/// The requests to end the program that come as signals — SIGTERM (a log-out,
/// a shut-down), SIGINT (Ctrl+C), SIGHUP (the terminal closed) — end its event
/// loop as closing the window does, so that the settings are saved on the way
/// out. A second signal while the program saves is ignored, not fatal.
namespace QuitSignals {

/// Listens for the signals from now on; the application object must exist.
/// Once per process: later calls do nothing. False when the signals could not
/// be caught (they then end the program at once, as before).
bool install();

} // namespace QuitSignals
