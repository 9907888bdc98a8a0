#include "host/qt/PaintNow.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QWidget>
#include <QWindow>

#include "host/Form.h"
#include "host/qt/FormView.h"

namespace belvo {

void PaintNow(FormView& view, const Form& form) {
    constexpr int kWaitForMapMs = 500;
    view.Flush();
    QWidget* window = view.WidgetOf(form);
    if (window == nullptr) return;
    QElapsedTimer waited;
    waited.start();
    // Input waits: nothing the person does reaches the program before it is ready for it.
    while (window->windowHandle() != nullptr && !window->windowHandle()->isExposed() &&
           waited.elapsed() < kWaitForMapMs)
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 10);
    window->repaint();
}

}  // namespace belvo
