/*
 * Gathers the changes a host's model reports and replays them onto Qt windows and widgets.
 * Changed, ControlAdded and ControlRemoved lead to Note, which merges them into order_ and
 * pending_; Flush empties these in rounds through Apply, and WindowFor and WidgetFor make whatever
 * is still lacking on the way. User input comes the other way through Run, which counts nested
 * calls in running_ and flushes when the outermost one ends. Two flags keep the directions apart:
 * applying_ makes Run do nothing while widgets are being set, and flushing_ leaves new changes to
 * the loop already under way.
 */
#include "host/qt/FormView.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <unordered_set>
#include <utility>

#include "host/Control.h"
#include "host/Form.h"
#include "host/Host.h"
#include "host/qt/Aspect.h"
#include "host/qt/ClassicLook.h"
#include "host/qt/ControlWidget.h"
#include "host/qt/FormWindow.h"
#include "host/qt/MouseInput.h"
#include "host/qt/QtDesktop.h"

namespace belvo {

// The stored function refers to `desktop`, which must therefore outlive the view.
FormView::FormView(Host& host, const QtDesktop& desktop)
    : FormView(host, [&desktop] { return desktop.LettingEventsRun(); }) {}

FormView::FormView(Host& host, std::function<bool()> lettingEventsRun)
    : host_(host),
      lettingEventsRun_(std::move(lettingEventsRun)),
      scale_(PixelScale::Of(QGuiApplication::primaryScreen())),
      mouse_(std::make_unique<MouseInput>(static_cast<ViewInput&>(*this))) {
    UseClassicLook();
    host_.SetObserver(this);
    // Nothing is shown during construction: the first Note posts a flush, and the others join it.
    for (Form* form : host_.Forms()) {
        Note(*form, aspect::kAll);
        for (Control* control : form->Controls()) Note(*control, aspect::kCreated);
    }
    // Focus moved by the view itself raises no GotFocus, since Run drops the call while applying_
    // is set.
    QObject::connect(qApp, &QApplication::focusChanged, &context_, [this](QWidget*, QWidget* now) {
        if (Control* control = ControlHolding(now)) Run([control] { control->Raise("GotFocus"); });
    });
    // A window whose screen went may now lie off every screen.
    QObject::connect(qApp, &QGuiApplication::screenRemoved, &context_, [this] {
        // The model's place has not changed, but noting kPlace makes the window work it out again
        // against the screens that remain.
        for (auto& [form, window] : windows_) Note(window->Model(), aspect::kPlace);
    });
}

FormView::~FormView() {
    // Widgets going may move the focus; nothing of that is the user's.
    applying_ = true;
    host_.SetObserver(nullptr);
    mouse_.reset();
    widgets_.clear();
    windows_.clear();
}

QWidget* FormView::WidgetOf(const Object& object) const {
    if (const auto* control = dynamic_cast<const Control*>(&object)) {
        auto found = widgets_.find(control);
        return found != widgets_.end() ? found->second.widget->Widget() : nullptr;
    }
    // An object that is neither control nor form casts to a null key, which is not in the map, so
    // the answer is nullptr.
    auto found = windows_.find(dynamic_cast<const Form*>(&object));
    return found != windows_.end() ? found->second.get() : nullptr;
}

QWidget* FormView::DragOutline() const { return mouse_->DragOutline(); }

// Matches only the registered widget itself; a child widget inside it is not found here.
Control* FormView::ControlOf(const QWidget* widget) const {
    auto found = controlOf_.find(widget);
    return found != controlOf_.end() ? found->second : nullptr;
}

void FormView::Changed(Object& object, Member member) {
    if (const unsigned aspects = aspect::Of(member); aspects != 0) Note(object, aspects);
}

void FormView::ControlAdded(Control& control) { Note(control, aspect::kCreated); }

void FormView::ControlRemoved(Control& control) { Note(control, aspect::kRemoved); }

// Order_ and pending_ hold the same objects, each once: two properties changed on one form leave
// one entry with the bits of both. The pointers are used at the next Flush, so the object must
// still exist then.
void FormView::Note(Object& object, unsigned aspects) {
    auto [entry, added] = pending_.try_emplace(&object, 0U);
    if (added) order_.push_back(&object);
    entry->second |= aspects;
    // Outside the user's input (whose end shows its changes) and outside Flush (which goes on
    // until nothing is left), the change shows when control returns to the event loop.
    if (running_ == 0 && !flushing_) PostFlush();
}

void FormView::PostFlush() {
    if (flushPosted_) return;
    flushPosted_ = true;
    QMetaObject::invokeMethod(
        &context_,
        [this] {
            // Cleared first, or the PostFlush below would return at once and the changes would
            // wait for another Note.
            flushPosted_ = false;
            if (running_ > 0) return;  // the input under way shows everything when it ends
            if (lettingEventsRun_())
                PostFlush();
            else
                Flush();
        },
        Qt::QueuedConnection);
}

void FormView::Run(const std::function<void()>& change) {
    if (applying_) return;
    // If a handler started by Run causes another Run, the count goes 1, 2, 1, 0, and only the step
    // to 0 shows the changes.
    ++running_;
    change();
    --running_;
    if (running_ > 0 || flushing_) return;
    if (lettingEventsRun_())
        PostFlush();
    else
        Flush();
}

void FormView::Flush() {
    flushing_ = true;
    while (!order_.empty()) {
        // Both are swapped out, so what is noted during this round collects in fresh containers
        // and makes the loop go round again.
        const std::vector<Object*> order = std::exchange(order_, {});
        std::unordered_map<Object*, unsigned> pending = std::exchange(pending_, {});
        applying_ = true;
        for (Object* object : order) Apply(*object, pending[object]);
        // Sorting brings equal pointers together for unique: a container that got ten new widgets
        // is restacked once.
        std::sort(restack_.begin(), restack_.end());
        restack_.erase(std::unique(restack_.begin(), restack_.end()), restack_.end());
        for (Object* container : std::exchange(restack_, {})) Restack(*container);
        // Must come before the drags below, as Run ignores input while the flag is set.
        applying_ = false;
        // What the view does on the user's behalf: it reaches the model, whose changes the next
        // round shows.
        for (auto& [form, window] : windows_)
            if (auto place = window->TakeRescuedPlace())
                (void)window->Model().MoveTo(place->x(), place->y(), place->width(),
                                             place->height());
        for (Control* control : std::exchange(drags_, {})) mouse_->Drag(*control);
    }
    flushing_ = false;
    for (auto& [form, window] : windows_)
        if (!window->updatesEnabled()) window->setUpdatesEnabled(true);
    // Having no forms counts as the end only after a flush has seen one; otherwise a view made
    // before the program adds its forms could quit at once.
    if (!host_.Forms().empty())
        hadForms_ = true;
    else if (hadForms_ && endsProgram_)
        QCoreApplication::quit();
}

void FormView::Apply(Object& object, unsigned aspects) {
    if (auto* control = dynamic_cast<Control*>(&object)) {
        ApplyControl(*control, aspects);
        return;
    }
    auto* form = dynamic_cast<Form*>(&object);
    if (form == nullptr) return;
    // Whether a form is an MDI child is settled when it loads, which may be after its window
    // was made.
    if (auto found = windows_.find(form); found != windows_.end() && (aspects & aspect::kLook) &&
                                          !found->second->InArea(AreaFor(*form))) {
        windows_.erase(found);
        // The controls' widgets belonged to the window just dropped. Their kCreated notes fall
        // into the next round, when the new window exists.
        for (Control* control : form->Controls()) {
            Destroy(*control);
            Note(*control, aspect::kCreated);
        }
        aspects = aspect::kAll;
    }
    WindowFor(*form).Apply(aspects);
    if ((aspects & aspect::kScale) == 0) return;
    for (Control* control : form->Controls())
        if (control->Container() == form) ApplyControl(*control, aspect::kPlace);
}

void FormView::ApplyControl(Control& control, unsigned aspects) {
    // Removal is tested first, so a control added and removed between two flushes gets no widget.
    if ((aspects & aspect::kRemoved) != 0 || control.Removed()) {
        Destroy(control);
        return;
    }
    if ((aspects & aspect::kRebuild) != 0) Destroy(control);
    // Read before WidgetFor, which makes a missing widget, and after the rebuild's Destroy, so
    // that a rebuilt control counts as new.
    const bool shown = widgets_.contains(&control);
    ControlWidget* widget = WidgetFor(control);
    if (widget == nullptr) return;
    // A widget just made shows all of the model already.
    if (!shown) aspects &= ~aspect::kAll;
    if (shown && (aspects & aspect::kContainer) != 0) {
        QWidget* parent = ClientOf(*control.Container());
        if (parent == nullptr) return;
        widget->MoveTo(*parent);
        // Qt hides a widget given a new parent, and its place and stacking now relate to other
        // surroundings, so all three are applied again.
        aspects |= aspect::kPlace | aspect::kShown | aspect::kStacking;
    }
    if ((aspects & aspect::kStacking) != 0) restack_.push_back(control.Container());
    widget->Apply(aspects);
    if ((aspects & aspect::kDrag) != 0) drags_.push_back(&control);
}

FormWindow& FormView::WindowFor(Form& form) {
    auto found = windows_.find(&form);
    if (found != windows_.end()) return *found->second;
    QMdiArea* area = AreaFor(form);
    auto& window = windows_[&form];
    window = std::make_unique<FormWindow>(form, static_cast<ViewInput&>(*this), area);
    window->Apply(aspect::kAll);
    return *window;
}

// Works up the containers through ClientOf: for a button in a frame on a form, the form's window
// is made first, then the frame, then the button. When Make gives nothing, nothing is recorded,
// and a later call tries again.
ControlWidget* FormView::WidgetFor(Control& control) {
    if (auto found = widgets_.find(&control); found != widgets_.end())
        return found->second.widget.get();
    if (control.Removed()) return nullptr;
    QWidget* parent = ClientOf(*control.Container());
    if (parent == nullptr) return nullptr;
    std::unique_ptr<ControlWidget> widget = ControlWidget::Make(control, *parent, *this);
    if (widget == nullptr) return nullptr;
    ControlWidget& made = *widget;
    // Registered before Apply, so that WidgetOf and ControlOf already answer for the control while
    // its widget is being filled.
    controlOf_[made.Widget()] = &control;
    widgets_.emplace(&control, Shown{std::move(widget), made.Widget()});
    made.Apply(aspect::kAll);
    restack_.push_back(control.Container());
    return &made;
}

QMdiArea* FormView::AreaFor(Form& form) {
    Form* parent = host_.MDIParent();
    // The MDI form itself has no area to live in, which also ends the recursion between AreaFor
    // and WindowFor.
    if (parent == nullptr || &form == parent || form.Number(Member::MDIChild) == 0) return nullptr;
    return WindowFor(*parent).MdiArea();
}

QWidget* FormView::ClientOf(Object& container) {
    if (auto* form = dynamic_cast<Form*>(&container)) return &WindowFor(*form);
    ControlWidget* widget = WidgetFor(static_cast<Control&>(container));
    return widget != nullptr ? widget->Client() : nullptr;
}

void FormView::Destroy(Control& control) {
    auto found = widgets_.find(&control);
    if (found == widgets_.end()) return;
    // Erased by the stored address, which is not dereferenced: the widget may already have gone
    // with its window, as when Apply replaces one.
    controlOf_.erase(found->second.key);
    widgets_.erase(found);
}

void FormView::Restack(Object& container) {
    Form* form = dynamic_cast<Form*>(&container);
    if (form == nullptr) form = &static_cast<Control&>(container).Owner();
    struct Layer {
        bool windowed;
        std::int64_t z;
        QWidget* widget;
    };
    std::vector<Layer> layers;
    for (Control* control : form->Controls()) {
        if (control->Container() != &container) continue;
        auto found = widgets_.find(control);
        if (found == widgets_.end() || found->second.widget->Widget() == nullptr) continue;
        const ControlWidget& widget = *found->second.widget;
        layers.push_back({!widget.Lightweight(), control->ZPosition(), widget.Widget()});
    }
    // Sorted from back to front. A lightweight control at z 5 gives (false, 5), which precedes a
    // windowed one at (true, 1), so the windowed one ends in front.
    std::sort(layers.begin(), layers.end(), [](const Layer& a, const Layer& b) {
        return std::pair(a.windowed, a.z) < std::pair(b.windowed, b.z);
    });
    // Qt stacks siblings in the order of their parent's children, the last in front. Raising
    // every widget in turn costs a pass over the siblings each, so it is done only when the
    // order is wrong.
    if (layers.empty()) return;
    std::vector<QWidget*> wanted;
    for (const Layer& layer : layers) wanted.push_back(layer.widget);
    const std::unordered_set<QObject*> ours(wanted.begin(), wanted.end());
    std::vector<QWidget*> now;
    // Filters the parent's children down to the widgets in question, so that other children do not
    // affect the comparison.
    for (QObject* child : wanted.front()->parentWidget()->children())
        if (ours.contains(child)) now.push_back(static_cast<QWidget*>(child));
    if (now == wanted) return;
    // Each raise puts a widget on top, so going from back to front leaves the last one foremost.
    for (QWidget* widget : wanted) widget->raise();
}

// Searches forward from the control in its form's list without wrapping round; if nothing later
// qualifies, the focus stays where it is. It uses WidgetOf, so controls without a widget are
// passed over, not given one.
void FormView::FocusAfter(const Control& control) {
    const std::vector<Control*>& controls = control.Owner().Controls();
    auto at = std::find(controls.begin(), controls.end(), &control);
    if (at == controls.end()) return;
    for (++at; at != controls.end(); ++at) {
        QWidget* widget = WidgetOf(**at);
        // Tests the tab bit alone: a StrongFocus widget passes because that policy includes
        // TabFocus, a ClickFocus one does not.
        if (widget != nullptr && (widget->focusPolicy() & Qt::TabFocus) != 0 &&
            widget->isVisible() && widget->isEnabled()) {
            widget->setFocus(Qt::ShortcutFocusReason);
            return;
        }
    }
}

}  // namespace belvo
