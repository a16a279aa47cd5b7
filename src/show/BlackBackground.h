#pragma once
// The show's windows are black wherever no picture is painted: before the first picture, around
// a picture smaller than the window, and while a window is being resized.
#include <QPalette>
#include <QWidget>

// Makes w black and lets Qt fill it before each paint.
inline void UseBlackBackground(QWidget& w) {
    QPalette p = w.palette();
    p.setColor(QPalette::Window, Qt::black);
    w.setPalette(p);
    w.setAutoFillBackground(true);
}
