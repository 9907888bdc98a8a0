/*
 * Decides where Next and Back lead in the wizard, as a pure function of the current panel and the
 * answers. Each direction has a table of rows, and Find takes the first row whose panel range and
 * condition both fit, then turns its symbolic destination into a panel index. The result also says
 * which switches to set, whether to generate the code and whether the finish is entered or left;
 * carrying that out is up to the caller.
 */
#include "wizard/Navigation.h"

#include <vector>

namespace belvo {
namespace {

using A = const NavigationAnswers&;
using Finish = PanelMove::Finish;

// Destinations that depend on the answers or on the panel itself.
constexpr std::int16_t kCodePanel = -1;  // 8 for a new form, else 9
// The symbolic destinations are negative so that they cannot collide with a panel index, which
// runs from 0 to 10.
constexpr std::int16_t kFollowing = -2;  // the panel's index plus one
constexpr std::int16_t kPreceding = -3;  // the panel's index minus one

// The tables fill these fields by position, so a new field belongs at the end, with a default that
// leaves existing rows unchanged.
struct Row {
    std::int16_t first, last;  // the panels the row is for
    bool (*when)(A);
    std::int16_t to;
    Switch back = Switch::Keep;
    Switch reset = Switch::Keep;
    bool generateCode = false;
    Finish finish = Finish::Stay;
};

bool Always(A) { return true; }
bool Mdi(A a) { return a.mdiChild; }
bool NoMdi(A a) { return !a.mdiChild; }
bool OnlyResolution(A a) { return a.option == 0; }
bool ResizeOrFixed(A a) { return a.option == 1 || a.option == 2; }
bool Customize(A a) { return a.option == 3; }

// Every row that leads to kCodePanel also sets generateCode, so the code is made anew from the
// current answers each time Next gets there. Panel 10 has no row, nor has an option outside 0 to 3
// on panel 1.
const std::vector<Row>& NextRows() {
    static const std::vector<Row> rows = {
        {0, 0, Mdi, 1, Switch::On},
        {0, 0, [](A a) { return !a.mdiChild && OnlyResolution(a); }, kCodePanel, Switch::On,
         Switch::Keep, true},
        {0, 0, [](A a) { return !a.mdiChild && ResizeOrFixed(a); }, 3, Switch::On},
        {0, 0, [](A a) { return !a.mdiChild && Customize(a); }, 2, Switch::On},
        {1, 1, OnlyResolution, kCodePanel, Switch::Keep, Switch::Keep, true},
        {1, 1, ResizeOrFixed, 3},
        {1, 1, Customize, 2},
        {2, 5, Always, kFollowing},
        {6, 6, [](A a) { return a.customFont; }, 7},
        {6, 6, [](A a) { return !a.customFont; }, kCodePanel, Switch::Keep, Switch::Keep, true},
        {7, 7, Always, kCodePanel, Switch::Keep, Switch::Keep, true},
        {8, 9, Always, 10, Switch::Keep, Switch::Keep, false, Finish::Enter},
    };
    return rows;
}

// Back retraces the path Next takes for the same answers: with option 0, no MDI child and a new
// form, Next goes 0, 8, 10 and Back goes 10, 8, 0. Each row that returns to panel 0 switches back
// off. Panel 0 itself has no row.
const std::vector<Row>& BackRows() {
    static const std::vector<Row> rows = {
        {1, 1, Always, 0, Switch::Off},
        {2, 2, Mdi, 1},
        {2, 2, NoMdi, 0, Switch::Off},
        {3, 3, Customize, 2, Switch::Keep, Switch::Off},
        {3, 3, [](A a) { return !Customize(a) && a.mdiChild; }, 1, Switch::Keep, Switch::Off},
        {3, 3, [](A a) { return !Customize(a) && !a.mdiChild; }, 0, Switch::Off, Switch::Off},
        {4, 4, Always, 3, Switch::Keep, Switch::On},
        {5, 7, Always, kPreceding},
        {8, 9, [](A a) { return OnlyResolution(a) && a.mdiChild; }, 1},
        {8, 9, [](A a) { return OnlyResolution(a) && !a.mdiChild; }, 0, Switch::Off},
        {8, 9, [](A a) { return !OnlyResolution(a) && a.customFont; }, 7},
        {8, 9, [](A a) { return !OnlyResolution(a) && !a.customFont; }, 6},
        {10, 10, [](A a) { return a.newForm; }, 8, Switch::Keep, Switch::Keep, false,
         Finish::Leave},
        {10, 10, [](A a) { return !a.newForm; }, 9, Switch::Keep, Switch::Keep, false,
         Finish::Leave},
    };
    return rows;
}

// Row order matters only where conditions overlap, since the first match wins. From panel 4,
// kFollowing gives 5; from panel 7, kPreceding gives 6. No match gives nullopt, meaning there is
// no move.
std::optional<PanelMove> Find(const std::vector<Row>& rows, std::int16_t panel, A answers) {
    for (const Row& row : rows) {
        if (panel < row.first || panel > row.last || !row.when(answers)) continue;
        PanelMove move{row.to, row.back, row.reset, row.generateCode, row.finish};
        if (row.to == kCodePanel) move.to = answers.newForm ? 8 : 9;
        if (row.to == kFollowing) move.to = static_cast<std::int16_t>(panel + 1);
        if (row.to == kPreceding) move.to = static_cast<std::int16_t>(panel - 1);
        return move;
    }
    return std::nullopt;
}

}  // namespace

std::optional<PanelMove> NextMove(std::int16_t panel, const NavigationAnswers& answers) {
    auto move = Find(NextRows(), panel, answers);
    // Reset belongs to the placement panel: Next switches it on there and off everywhere else.
    if (move) move->reset = move->to == 3 ? Switch::On : Switch::Off;
    return move;
}

// Unlike NextMove, this keeps the reset from the row: On from 4 to 3, Off when leaving 3,
// otherwise Keep.
std::optional<PanelMove> BackMove(std::int16_t panel, const NavigationAnswers& answers) {
    return Find(BackRows(), panel, answers);
}

}  // namespace belvo
