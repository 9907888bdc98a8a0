#pragma once

#include <cmath>
#include <cstdint>

// The arithmetic that places a control along one axis (Left and Width, or Top and Height), over
// plain values: the control's capture, its container's inner size, its restriction's fixed
// parts. No host in sight; the pass reads the values and applies the results.
//
// Results are whole twips as doubles: a result that does not fit a Long is the caller's to skip.
// A ratio times a size is a Single product, as the host language forms it (the build keeps every
// product and difference unfused).
namespace belvo::placement {

// floor(ratio x size - 1): the product and the difference are each rounded to a Single. The -1
// undoes the +1 with which the edge's ratio was captured.
inline double ProportionalEdge(float ratio, std::int32_t size) {
    float product = ratio * static_cast<float>(size);
    float lessOne = product - 1.0F;
    return std::floor(static_cast<double>(lessOne));
}

// floor(ratio x size), the product rounded to a Single.
inline double ProportionalSize(float ratio, std::int32_t size) {
    float product = ratio * static_cast<float>(size);
    return std::floor(static_cast<double>(product));
}

// One axis of a control as captured at the original form size: its edge and size in twips and
// their ratios to the container's inner size then.
struct AxisCapture {
    std::int32_t edge = 0;
    std::int32_t size = 0;
    float edgeRatio = 0;
    float sizeRatio = 0;
};

// Which parts of the axis a restriction keeps: the near edge's distance (left, top), the far
// edge's distance (right, bottom), the size.
struct AxisFixes {
    bool nearEdge = false;
    bool farEdge = false;
    bool size = false;
};

struct AxisPlace {
    double edge = 0;
    double size = 0;
    bool operator==(const AxisPlace&) const = default;
};

// In proportion to a container whose inner size is now `inner`.
inline AxisPlace Proportional(const AxisCapture& capture, std::int32_t inner) {
    return {ProportionalEdge(capture.edgeRatio, inner), ProportionalSize(capture.sizeRatio, inner)};
}

// By the restriction's fixed parts, in a container whose inner size was `innerAtCapture` and is
// now `inner`. Both edges fixed: the control takes the container's whole growth. One edge fixed
// and the size free: the far edge goes where proportional placement puts it (a fixed far edge
// then keeps its distance by moving the near one). A fixed size alone keeps the proportional
// near edge.
inline AxisPlace Restricted(const AxisCapture& capture, AxisFixes fixes, std::int32_t inner,
                            std::int32_t innerAtCapture) {
    const double edge = capture.edge;
    const double size = capture.size;
    const double growth = static_cast<double>(inner) - innerAtCapture;
    const AxisPlace proportional = Proportional(capture, inner);
    // The size up to the proportional far edge.
    const double reach = proportional.edge + proportional.size - edge;
    if (fixes.nearEdge && fixes.farEdge) return {edge, size + growth};
    if (fixes.size) {
        if (fixes.nearEdge) return {edge, size};
        if (fixes.farEdge) return {edge + growth, size};
        return {proportional.edge, size};
    }
    if (fixes.nearEdge) return {edge, reach};
    if (fixes.farEdge) return {edge + growth + size - reach, reach};
    return proportional;
}

}  // namespace belvo::placement
