#pragma once

#include <QCoreApplication>
#include <QWidget>

namespace belvo {

// One step of a border drag: the resize as the window system makes it (offscreen, its resize
// event comes at once), the paint that the window system then asks for, and whatever else the
// resize left pending (the paint it requested finds nothing left to paint).
inline void ResizeAndPaint(QWidget& window, int step) {
    window.resize(window.size() + QSize(step, step));
    window.repaint();
    QCoreApplication::processEvents();
}

}  // namespace belvo
