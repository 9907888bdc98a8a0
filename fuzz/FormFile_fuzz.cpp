// Reads whatever bytes as a developer's form file, and builds the host form of every file the
// reader takes. A file refused must get one line of message naming the file; a file taken must
// give a host form with every control it describes (menus aside); the sanitizers check the rest.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "host/Host.h"
#include "host/ScriptedDesktop.h"
#include "wizard/FormBuilder.h"
#include "wizard/FormFileReader.h"

namespace belvo {
namespace {

void Require(bool ok, const char* what) {
    if (ok) return;
    std::fprintf(stderr, "FormFile_fuzz: %s\n", what);
    std::abort();
}

std::size_t PlacedControls(const std::vector<ControlDescription>& controls) {
    std::size_t count = 0;
    for (const ControlDescription& control : controls)
        if (TypeNameOfKind(control.kindName) != "Menu")
            count += 1 + PlacedControls(control.controls);
    return count;
}

}  // namespace
}  // namespace belvo

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace belvo;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string error;
    const std::optional<FormDescription> form = ParseFormFile(text, "fuzz.frm", error);
    if (!form) {
        Require(error.starts_with("fuzz.frm:") && error.find_first_of("\r\n") == std::string::npos,
                "a refusal is one line naming the file");
        return 0;
    }
    ScriptedDesktop desktop;
    Host host(desktop);
    Form* built = BuildForm(host, *form, error);
    // The reader refuses every name the host would: a file it takes is always built whole, but for
    // an MDI form, which the host lets hold picture boxes only.
    Require(built != nullptr || form->mdiForm, "the host refuses a form the reader took");
    if (built == nullptr) return 0;
    Require(built->Controls().size() == PlacedControls(form->controls),
            "a described control is missing from the host form");
    return 0;
}
