// A long run of random form sizes must leave nothing behind: back at the capture size every
// control is where it was, and the passes hold on to no memory.

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <new>
#include <random>
#include <vector>

#include "host/Host.h"
#include "host/Metrics.h"
#include "host/ScriptedDesktop.h"
#include "resizer/CBelvo.h"

// Every allocation of this test binary is counted, so that memory held from pass to pass shows
// as a number rather than as a guess from the process size. All forms are replaced, so that no
// allocation is made by one and freed by another.
namespace {
std::atomic<long> gLiveAllocations{0};
}  // namespace

void* operator new(std::size_t size) {
    void* block = std::malloc(size == 0 ? 1 : size);
    if (block == nullptr) throw std::bad_alloc();
    ++gLiveAllocations;
    return block;
}
void* operator new[](std::size_t size) { return ::operator new(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return ::operator new(size);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept {
    return ::operator new(size, tag);
}
void operator delete(void* block) noexcept {
    if (block == nullptr) return;
    --gLiveAllocations;
    std::free(block);
}
void operator delete[](void* block) noexcept { ::operator delete(block); }
void operator delete(void* block, std::size_t) noexcept { ::operator delete(block); }
void operator delete[](void* block, std::size_t) noexcept { ::operator delete(block); }
void operator delete(void* block, const std::nothrow_t&) noexcept { ::operator delete(block); }
void operator delete[](void* block, const std::nothrow_t&) noexcept { ::operator delete(block); }

namespace belvo {
namespace {

struct Place {
    double left, top, width, height;
};

TEST(Soak, TenThousandRandomSizesLeaveNothingBehind) {
    constexpr double kWidth = 6000;
    constexpr double kHeight = 4000;
    constexpr int kPasses = 10000;
    constexpr int kSettled = 1000;

    ScriptedDesktop desktop;
    Host host(desktop);
    Form& form = *host.AddForm("frmSoak");
    // One Move sets both sizes: one Resize event, one pass.
    auto sizeForm = [&form](double width, double height) {
        form.Call("Move", {0.0, 0.0, width + metrics::kFrameWidth, height + metrics::kFrameHeight});
    };
    sizeForm(kWidth, kHeight);

    // 40 controls on the form, a picture box holding four and a frame that holds three more.
    std::vector<std::pair<Control*, Place>> controls;
    auto add = [&](ControlKind kind, Object* container, Place place) -> Control& {
        Control& control = *form.AddControl(
            {kind, "ctl" + std::to_string(controls.size()), std::nullopt, container, {}});
        control.Call("Move", {place.left, place.top, place.width, place.height});
        controls.emplace_back(&control, place);
        return control;
    };
    constexpr ControlKind kKinds[] = {ControlKind::TextBox, ControlKind::Label,
                                      ControlKind::CommandButton, ControlKind::CheckBox};
    for (int k = 0; k < 40; ++k)
        add(kKinds[k % 4], nullptr,
            {37.0 * (k % 8) * 19 + 11, 97.0 * (k / 8) * 7 + 5, 500.0 + 13 * k, 300.0 + 3 * k});
    Control& picture = add(ControlKind::PictureBox, nullptr, {3100, 3000, 2700, 900});
    for (int k = 0; k < 4; ++k)
        add(kKinds[k], &picture, {60.0 + 290 * k, 40.0 + 17 * k, 250.0, 200.0 + 11 * k});
    Control& frame = add(ControlKind::Frame, &picture, {1300, 60, 1200, 700});
    for (int k = 0; k < 3; ++k)
        add(kKinds[k], &frame, {30.0 + 390 * k, 90.0 + 23 * k, 333.0, 150.0 + 7 * k});

    CBelvo cbv(host);
    form.On("Resize", [&cbv](EventArgs&) { cbv.Resize(); });
    cbv.Form(&form);
    cbv.MinWidth(0.4F);  // half the capture size must be allowed
    cbv.MinHeight(0.4F);
    host.Show(form);

    std::mt19937 random(20261218);
    std::uniform_real_distribution<double> factor(0.5, 2.0);
    long settled = 0;
    for (int pass = 1; pass <= kPasses; ++pass) {
        sizeForm(std::round(kWidth * factor(random)), std::round(kHeight * factor(random)));
        if (pass == kSettled) settled = gLiveAllocations;
    }
    EXPECT_LE(gLiveAllocations.load(), settled) << "allocations still live after pass " << kPasses
                                                << " that were not after pass " << kSettled;

    sizeForm(kWidth, kHeight);
    for (const auto& [control, place] : controls) {
        EXPECT_NEAR(control->Number("Left"), place.left, 1) << control->Name();
        EXPECT_NEAR(control->Number("Top"), place.top, 1) << control->Name();
        EXPECT_NEAR(control->Number("Width"), place.width, 1) << control->Name();
        EXPECT_NEAR(control->Number("Height"), place.height, 1) << control->Name();
    }
}

}  // namespace
}  // namespace belvo
