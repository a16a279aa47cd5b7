#pragma once
// The show's run modes, called by the program entry after the single-instance check, the
// command line and the configuration load (ScreensaverSettings, the media lists and
// SettingsFile ready). Each returns when the mode is over; the program then ends with the
// returned exit code (always 0). Without a reachable display the window modes return at once.

#include <cstdint>

// Mode 3: the full-screen show. Creates the application object from argument0 alone (the
// screensaver switches are not Qt's options), shows TFullscreenForm, runs the message loop,
// and releases the music players at the end.
int RunShowMode(char* argument0);

// Mode 4: the preview inside the panel window parentWindow (an X11 window id; 0 gives an
// ordinary window). staticPreview: StaticPreviewWanted() held, which has resolved
// Build_StaticImage. Ends when the panel window goes away or the process is ended.
int RunPreviewMode(char* argument0, std::int32_t parentWindow, bool staticPreview);

// The show inside the window of a screensaver host (the host switches of HostSwitches.h):
// hostWindow is the window to fill, or 0 with useVirtualRoot for the screen's virtual root. The
// show of mode 3 without its exit rules; it ends at SIGTERM (or SIGINT, SIGHUP) or when the
// host's window goes, stopping the music first.
int RunHostedShowMode(char* argument0, std::uintptr_t hostWindow, bool useVirtualRoot);

// Mode 5: the system's password change owned by parentWindow; no window of its own and no
// application object. With parentWindow 0 nothing happens.
int RunPasswordMode(std::int32_t parentWindow);
