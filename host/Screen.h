#pragma once

#include "host/Desktop.h"
#include "host/Metrics.h"
#include "host/Object.h"

namespace belvo {

// The host's Screen object: the whole screen in twips (read-only Width and Height, as the
// desktop reports them now), TwipsPerPixelX and TwipsPerPixelY, and MousePointer.
class Screen : public Object {
public:
    explicit Screen(Desktop& desktop) : desktop_(desktop) {
        properties_ = {{"MousePointer", 0.0},
                       {"TwipsPerPixelX", metrics::kTwipsPerPixel},
                       {"TwipsPerPixelY", metrics::kTwipsPerPixel}};
    }

    std::string TypeName() const override { return "Screen"; }
    bool IsA(std::string_view typeName) const override { return typeName == "Screen"; }

protected:
    Result<Value> DoGet(std::string_view property) override {
        if (property == "Width") return desktop_.Screen().width;
        if (property == "Height") return desktop_.Screen().height;
        return Object::DoGet(property);
    }
    Status DoSet(std::string_view property, Value value) override {
        if (property != "MousePointer") return HostError::ReadOnly;
        return Object::DoSet(property, std::move(value));
    }

private:
    Desktop& desktop_;
};

}  // namespace belvo
