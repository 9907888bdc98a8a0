#pragma once

#include "host/Desktop.h"
#include "host/Metrics.h"
#include "host/Object.h"

namespace belvo {

// The host's Screen object: the whole screen in twips (read-only Width and Height, as the
// desktop reports them now), TwipsPerPixelX and TwipsPerPixelY, and MousePointer.
class Screen : public Object {
public:
    explicit Screen(Desktop& desktop) : Object(Schema()), desktop_(desktop) {}

    std::string TypeName() const override { return "Screen"; }
    bool IsA(std::string_view typeName) const override { return typeName == "Screen"; }

protected:
    Result<Value> DoGet(Member property) const override {
        if (property == Member::Width) return desktop_.Screen().width;
        if (property == Member::Height) return desktop_.Screen().height;
        return Object::DoGet(property);
    }
    Status DoSet(Member property, Value value) override {
        if (property != Member::MousePointer) return HostError::ReadOnly;
        return Object::DoSet(property, std::move(value));
    }

private:
    static const PropertySchema& Schema() {
        static const PropertySchema schema({{Member::MousePointer, 0.0},
                                            {Member::TwipsPerPixelX, metrics::kTwipsPerPixel},
                                            {Member::TwipsPerPixelY, metrics::kTwipsPerPixel}});
        return schema;
    }

    Desktop& desktop_;
};

}  // namespace belvo
