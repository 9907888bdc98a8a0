/*
 * Maps member names to calls on a CBelvo, so that a caller holding a name, a use and a list of
 * arguments can run the member without knowing its C++ signature. Members() gives the table; each
 * row pairs a name and a Use with its parameter descriptions and a function that unpacks the
 * arguments by position and calls CBelvo. The argument list must already fit the row's parameters,
 * because the accessors convert nothing. KindName and UseName put the two enums into words.
 */
#include "tools/replay/Members.h"

#include <optional>

#include "resizer/CBelvo.h"

namespace belvo::replay {
namespace {

using Args = std::vector<Arg>;

// This accessor and those below throw std::bad_variant_access when the Arg holds another type,
// even a different numeric one. A null Object* is a held value like any other and is passed on.
Object* ObjectAt(const Args& args, std::size_t i) { return std::get<Object*>(args[i]); }
// An optional argument: nothing when it was left out.
template <class T>
std::optional<T> OptionalAt(const Args& args, std::size_t i) {
    // An argument can be left out in two ways: the list ends before it, or std::monostate holds
    // its place so that a later one can follow. The size test must come first, as args[i] is not
    // bounds-checked.
    if (i >= args.size() || std::holds_alternative<std::monostate>(args[i])) return std::nullopt;
    return std::get<T>(args[i]);
}
std::int16_t IntegerAt(const Args& args, std::size_t i) { return std::get<std::int16_t>(args[i]); }
float SingleAt(const Args& args, std::size_t i) { return std::get<float>(args[i]); }
bool BooleanAt(const Args& args, std::size_t i) { return std::get<bool>(args[i]); }

// Rows share these descriptions. A parameter's kind must agree with the accessor its row uses:
// Integer with IntegerAt, for one. The third field, true in kAlways, marks a parameter that may be
// left out.
constexpr Param kControl{"oControl", ArgKind::Object};
constexpr Param kRestriction{"nRestriction", ArgKind::Integer};
constexpr Param kAlways{"Always", ArgKind::Boolean, true};

// A member that gives nothing back.
template <class Body>
std::function<Value(CBelvo&, const Args&)> Acts(Body body) {
    // The body is captured by copy, since the returned function outlives this call.
    return [body](CBelvo& cbv, const Args& args) {
        body(cbv, args);
        return Value();
    };
}

}  // namespace

// Built on the first call and kept until the program ends, so references into the table stay
// valid. A name alone does not pick a row: MinHeight, for one, has a Get row and a Set row.
const std::vector<Member>& Members() {
    using C = CBelvo;
    using A = Args;
    static const std::vector<Member> members{
        {"Form", Use::Set, {{"form", ArgKind::Object}}, Acts([](C& cbv, const A& args) {
             cbv.Form(ObjectAt(args, 0));
         })},
        {"Resize",
         Use::Call,
         {{"vntControl", ArgKind::Object, true}},
         Acts([](C& cbv, const A& args) {
             // The length of the list chooses the overload, so an explicit null object still goes
             // to the one that takes a control.
             if (args.empty())
                 cbv.Resize();
             else
                 cbv.Resize(ObjectAt(args, 0));
         })},
        {"RestrictCtr", Use::Call, {kControl, kRestriction}, Acts([](C& cbv, const A& args) {
             cbv.RestrictCtr(ObjectAt(args, 0), IntegerAt(args, 1));
         })},
        {"MinHeight",
         Use::Get,
         {},
         [](C& cbv, const A&) { return Value(static_cast<double>(cbv.MinHeight())); }},
        {"MinWidth",
         Use::Get,
         {},
         [](C& cbv, const A&) { return Value(static_cast<double>(cbv.MinWidth())); }},
        {"MinHeight", Use::Set, {{"value", ArgKind::Single}}, Acts([](C& cbv, const A& args) {
             cbv.MinHeight(SingleAt(args, 0));
         })},
        {"MinWidth", Use::Set, {{"value", ArgKind::Single}}, Acts([](C& cbv, const A& args) {
             cbv.MinWidth(SingleAt(args, 0));
         })},
        {"ShrinkFixedControls",
         Use::Get,
         {},
         [](C& cbv, const A&) { return Value(cbv.ShrinkFixedControls()); }},
        {"ShrinkFixedControls",
         Use::Set,
         {{"value", ArgKind::Boolean}},
         Acts([](C& cbv, const A& args) { cbv.ShrinkFixedControls(BooleanAt(args, 0)); })},
        {"ResetRestrictedControls", Use::Call, {}, Acts([](C& cbv, const A&) {
             cbv.ResetRestrictedControls();
         })},
        {"RatioMove",
         Use::Call,
         {{"RLeft", ArgKind::Single},
          {"RTop", ArgKind::Number, true},
          {"RWidth", ArgKind::Number, true},
          {"RHeight", ArgKind::Number, true},
          kAlways},
         Acts([](C& cbv, const A& args) {
             // With the arguments {1.0f, monostate, 200.0}, RTop is nullopt, RWidth is 200, and
             // RHeight and Always, past the end of the list, are nullopt too.
             cbv.RatioMove(SingleAt(args, 0), OptionalAt<double>(args, 1),
                           OptionalAt<double>(args, 2), OptionalAt<double>(args, 3),
                           OptionalAt<bool>(args, 4));
         })},
        {"CenterForm", Use::Call, {kAlways}, Acts([](C& cbv, const A& args) {
             // Left out, Always reaches CBelvo as nullopt, distinct from an explicit false.
             cbv.CenterForm(OptionalAt<bool>(args, 0));
         })},
        {"MDIForm", Use::Set, {{"mdiForm", ArgKind::Object}}, Acts([](C& cbv, const A& args) {
             cbv.MDIForm(ObjectAt(args, 0));
         })},
        {"ResetDimensions", Use::Call, {}, Acts([](C& cbv, const A&) { cbv.ResetDimensions(); })},
        {"RememberForm", Use::Get, {}, [](C& cbv, const A&) { return Value(cbv.RememberForm()); }},
        {"ChkRememberForm",
         Use::Set,
         {{"checkBox", ArgKind::Object}},
         Acts([](C& cbv, const A& args) { cbv.ChkRememberForm(ObjectAt(args, 0)); })},
        {"RememberForm", Use::Set, {{"value", ArgKind::Boolean}}, Acts([](C& cbv, const A& args) {
             cbv.RememberForm(BooleanAt(args, 0));
         })},
        {"MaxFontSize",
         Use::Get,
         {{"ctrControl", ArgKind::Object}},
         [](C& cbv, const A& args) {
             // Cast to double as in the MinHeight and MinWidth getters, so numeric results share
             // one type in Value.
             return Value(static_cast<double>(cbv.MaxFontSize(ObjectAt(args, 0))));
         }},
        {"MaxFontSize",
         Use::Set,
         {{"ctrControl", ArgKind::Object}, {"value", ArgKind::Integer}},
         Acts([](C& cbv, const A& args) {
             // A property with an index: the control comes first and the new value last.
             cbv.MaxFontSize(ObjectAt(args, 0), IntegerAt(args, 1));
         })},
        {"Enlarge", Use::Call, {kControl}, Acts([](C& cbv, const A& args) {
             cbv.Enlarge(ObjectAt(args, 0));
         })},
        {"RestrictAll",
         Use::Call,
         {{"oContainer", ArgKind::Object}, kRestriction},
         Acts([](C& cbv, const A& args) {
             cbv.RestrictAll(ObjectAt(args, 0), IntegerAt(args, 1));
         })},
        {"Moved", Use::Call, {kControl}, Acts([](C& cbv, const A& args) {
             cbv.Moved(ObjectAt(args, 0));
         })},
        {"Added", Use::Call, {kControl}, Acts([](C& cbv, const A& args) {
             cbv.Added(ObjectAt(args, 0));
         })},
    };
    return members;
}

std::string_view KindName(ArgKind kind) {
    switch (kind) {
        case ArgKind::Object:
            return "an object (a name or null)";
        case ArgKind::Integer:
            return "an Integer";
        case ArgKind::Single:
            return "a Single (a number)";
        case ArgKind::Number:
            return "a number";
        case ArgKind::Boolean:
            return "a Boolean";
    }
    // Reached only by a value outside the enumerators. With no default label, compilers can warn
    // when a new kind lacks its case.
    return "";
}

std::string_view UseName(Use use) {
    switch (use) {
        case Use::Get:
            return "get";
        case Use::Set:
            return "set";
        case Use::Call:
            return "call";
    }
    return "";
}

}  // namespace belvo::replay
