#pragma once

#include <benchmark/benchmark.h>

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

// A border drag of three pixels each way per iteration, growing and shrinking in turn.
inline void DragSteps(benchmark::State& state, QWidget& window) {
    int step = 3;
    for (auto _ : state) {
        ResizeAndPaint(window, step);
        step = -step;
    }
}

}  // namespace belvo
