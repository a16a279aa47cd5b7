#pragma once
// The topmost band: a window kept above all ordinary windows.
class QWidget;

// Puts window into the topmost band (onTop) or back among ordinary windows, without
// re-creating it; a window put on top is raised as well.
void SetTopmost(QWidget& window, bool onTop);
