#pragma once
// What the program does in each run mode, after the single-instance check, the command line and
// the configuration load. Each function returns when the mode's main window has closed (or the
// mode's action is done); the process then ends with exit code 0.

#include "HostSwitches.h"

// Runs the mode RunMode selects.
void RunSelectedMode(char* argument0);

// Modes 1 and 2: the settings dialog.
void RunSettingsDialog(char* argument0);
// Mode 3: the full-screen show.
void RunShow(char* argument0);
// Mode 4: the preview inside the window ParentWindow, static when StaticPreviewWanted.
void RunPreview(char* argument0);
// The show of mode 3 inside a screensaver host's window, until the host ends it.
void RunHostedShow(char* argument0, const HostTarget& target);
// Mode 5: the password change owned by ParentWindow; without a window id nothing happens.
void RunPassword();
