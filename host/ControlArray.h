#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "host/Object.h"

namespace belvo {

class Control;

// A control array passed as one object, without an index. It has no Name (reading it fails with
// 438, as the host's own arrays do); its members are reached with Item(index), and it knows
// Count, LBound and UBound. The form owns it. Item of an index that is no Integer fails with 380.
class ControlArray : public Object {
public:
    explicit ControlArray(std::string name);

    std::string TypeName() const override { return "Object"; }
    bool IsA(std::string_view typeName) const override { return typeName == "Object"; }

    const std::string& ArrayName() const { return name_; }
    // The live member with this Index, or nullptr.
    Control* Item(std::int16_t index) const;
    void Add(Control& member) { members_.push_back(&member); }

protected:
    Result<Value> DoGet(Member property) const override;
    Result<Value> DoCall(Member method, std::span<const Value> args) override;

private:
    std::string name_;
    std::vector<Control*> members_;
};

}  // namespace belvo
