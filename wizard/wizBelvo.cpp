#include "wizard/wizBelvo.h"

#include <string>
#include <vector>

#include "host/Form.h"
#include "host/Host.h"
#include "host/Metrics.h"
#include "host/NumberText.h"
#include "resizer/CBelvo.h"
#include "resizer/Numbers.h"
#include "resizer/modBelvo.h"
#include "wizard/AnswersFromWindow.h"
#include "wizard/CodeGenerator.h"
#include "wizard/CodePanels.h"
#include "wizard/ControlName.h"
#include "wizard/StatusLine.h"
#include "wizard/WizardLayout.h"

namespace belvo {
namespace {

using namespace modBelvo;
using wizardwindow::kPanelCount;

std::string FullName(const char* name, int index) {
    return std::string(name) + "(" + std::to_string(index) + ")";
}

std::vector<std::string> FullNames(const char* name, int first, int last) {
    std::vector<std::string> members;
    for (int index = first; index <= last; ++index) members.push_back(FullName(name, index));
    return members;
}

std::string Frame(int panel) { return FullName("fraWizard", panel); }

// What Form_Load asks of the window's instance, in its order, after binding it.
struct LoadCall {
    enum { Enlarge, Restrict } what;
    std::vector<std::string> controls;
    std::int16_t nRestriction = 0;
};

const std::vector<LoadCall>& LoadCalls() {
    static const std::vector<LoadCall> calls = {
        // The panels take every twip the window gains.
        {LoadCall::Enlarge, FullNames("fraWizard", 0, 10)},
        // The check boxes on the restriction picture keep their size.
        {LoadCall::Restrict, FullNames("chkRestrict", 0, 5), gnFIX_WIDTH + gnFIX_HEIGHT},
        {LoadCall::Restrict, {"chkExample"}, gnFIX_TOP + gnFIX_WIDTH + gnFIX_HEIGHT},
        // In the code panels the large boxes grow; the others keep their distances to the
        // panel's sides, and the labels and the copy button beside the Form_Load box their
        // heights.
        {LoadCall::Enlarge, {"txtGeneralDeclarations"}},
        {LoadCall::Enlarge, {"txtProcedures(1)"}},
        {LoadCall::Restrict,
         {"txtProcedures(0)", "txtProcedures(2)", "txtProcedures(3)"},
         gnFIX_LEFT + gnFIX_RIGHT + gnKEEP_OLD},
        {LoadCall::Restrict, {"lblProcedure(2)"}, gnFIX_BOTTOM + gnFIX_HEIGHT + gnKEEP_OLD},
        {LoadCall::Restrict, {"lblProcedure(1)"}, gnFIX_HEIGHT + gnKEEP_OLD},
        {LoadCall::Restrict, {"cmdCopy(1)"}, gnFIX_HEIGHT + gnKEEP_OLD},
    };
    return calls;
}

constexpr const char* kBorderStyleReminder =
    "Don't forget to set the BorderStyle of your dynamic form to 2 - Sizable.";
constexpr const char* kSetTag =
    "Set the size of the resizable form to the current proportional values in the boxes";

}  // namespace

wizBelvo::wizBelvo(Host& host)
    : host_(host),
      form_(*host.AddForm(wizardwindow::kName)),
      placement_(*this, host.GetDesktop(), {mnPosition, mbSizeSet, CBVwizBelvo}),
      listEditors_(host, form_, editorRows_),
      developerForm_(host.GetDesktop(), form_,
                     [this] { return GatherCodeAnswers(form_, mnPosition, editorRows_); }) {
    (void)form_.Set("Caption", std::string(wizardwindow::kCaption));
    (void)form_.Set("Icon", std::string(wizardwindow::kIcon));
    (void)form_.Set("Width", wizardwindow::kInnerWidth + metrics::kFrameWidth);
    (void)form_.Set("Height", wizardwindow::kInnerHeight + metrics::kFrameHeight);
    BuildControls(form_, WizardRows());
    InstallHandlers();
}

wizBelvo::~wizBelvo() = default;

Control* wizBelvo::ControlNamed(const std::string& fullName) const {
    return ControlByFullName(form_, fullName);
}

void wizBelvo::Set(const std::string& fullName, const char* property, Value value) const {
    SetNamed(form_, fullName, property, std::move(value));
}

double wizBelvo::Number(const std::string& fullName, const char* property) const {
    return NumberOfNamed(form_, fullName, property);
}

void wizBelvo::InstallHandlers() {
    form_.On("Load", [this](EventArgs&) { Form_Load(); });
    form_.On("Resize", [this](EventArgs&) { Form_Resize(); });
    form_.On("Unload", [this](EventArgs&) { Form_Unload(); });
    const ClickRow<wizBelvo> clicks[] = {
        {"cmdNext", &wizBelvo::cmdNext_Click},
        {"cmdSmallNext", &wizBelvo::cmdNext_Click},
        {"cmdBack", &wizBelvo::cmdBack_Click},
        {"cmdSmallBack", &wizBelvo::cmdBack_Click},
        {"cmdNewForm", &wizBelvo::cmdNewForm_Click},
        {"cmdClear", &wizBelvo::cmdClear_Click},
        {"cmdCancel", &wizBelvo::cmdCancel_Click},
        {"cmdHelp", &wizBelvo::cmdHelp_Click},
        {"chkHelp", &wizBelvo::chkHelp_Click},
        {"chkBVAutoFontSize", &wizBelvo::chkBVAutoFontSize_Click},
    };
    InstallClicks<wizBelvo>(form_, *this, clicks);
    listEditors_.InstallHandlers();
    listEditors_.OnNameTyped([this](int editor) { developerForm_.NameTyped(editor); });
    developerForm_.InstallHandlers();
    InstallStatusLine();
    InstallCopyButtons(form_, host_.GetDesktop());
    if (Control* timer = ControlNamed("tmrFinished"))
        timer->On("Timer", [this](EventArgs&) {
            if (const std::shared_ptr<CBelvo> cbv = CBVwizBelvo) PulseFinish(*cbv, form_);
        });
    placement_.InstallHandlers();
}

void wizBelvo::InstallStatusLine() {
    form_.On("MouseMove", [this](EventArgs&) { ShowStatus(""); });
    for (Control* control : form_.Controls()) {
        const StatusRule rule = StatusRuleOf(control->Name());
        if (rule == StatusRule::Untouched) continue;
        control->On("MouseMove", [this, control, rule](EventArgs&) {
            switch (rule) {
                case StatusRule::OwnTag:
                    ShowStatus(control->Text("Tag"));
                    break;
                case StatusRule::FormPicture:
                    ShowStatus(mnPanel == 3 ? control->Text("Tag") : "");
                    break;
                case StatusRule::CancelButton:
                    ShowStatus(mnPanel == 10 ? kFinishedStatus : control->Text("Tag"));
                    break;
                default:
                    ShowStatus("");
                    break;
            }
        });
        if (control->Name() == "fraWizard" || control->Name() == "fraLine")
            control->On("MouseUp", [this](EventArgs&) { ShowStatus(""); });
    }
}

void wizBelvo::ShowStatus(const std::string& text) {
    if (!mbHelp) return;
    Control* help = ControlNamed("lblHelp");
    // Only a change reaches the screen: a mouse moving over one control repaints nothing.
    if (help != nullptr && help->Caption() != text) (void)help->Set("Caption", text);
}

std::int16_t wizBelvo::SelectedOption(Object* oOptions) {
    auto* options = dynamic_cast<ControlArray*>(oOptions);
    if (options == nullptr) return 0;
    const auto upper = options->Get("UBound");
    const double last = upper ? AsNumber(upper.value()).value_or(-1) : -1;
    for (std::int16_t index = 0; index <= last; ++index) {
        Control* option = options->Item(index);
        if (option != nullptr && option->Flag("Value")) return index;
    }
    return 0;
}

void wizBelvo::ShowSizeRatios() {
    Screen& screen = host_.GetScreen();
    auto measure = [&screen](const char* property) {
        const auto got = screen.Get(property);
        return got ? AsNumber(got.value()).value_or(0) : 0;
    };
    const auto across = numbers::SingleQuotient(form_.Number("Width"), measure("Width"));
    const auto down = numbers::SingleQuotient(form_.Number("Height"), measure("Height"));
    // Without a screen to measure against there is no fraction to show.
    if (across) Set("txtFormWidth", "Text", FormatNumber(*across));
    if (down) Set("txtFormHeight", "Text", FormatNumber(*down));
}

// ---- Load, resize, unload ------------------------------------------------------------------

void wizBelvo::Form_Load() {
    // 1. The instance captures the window, restores its stored place and takes over the two
    // switches in the window's top corners.
    CBVwizBelvo = std::make_shared<CBelvo>(host_);
    const std::shared_ptr<CBelvo> cbv = CBVwizBelvo;
    cbv->Form(&form_);
    // 2. Which controls grow and which keep their sizes and distances.
    for (const LoadCall& call : LoadCalls()) {
        for (const std::string& name : call.controls) {
            Control* control = ControlNamed(name);
            if (call.what == LoadCall::Enlarge)
                cbv->Enlarge(control);
            else
                cbv->RestrictCtr(control, call.nRestriction);
        }
    }
    // Centred across the bottom of the screen at the design size, unless the store placed it.
    cbv->RatioMove(gnMIDDLE, gnBOTTOM, gnORIG, gnORIG);
    // 3. The wizard's fields, panel 0 and the buttons that make no sense there yet.
    mbHelp = true;
    mnPanel = 0;
    Set(Frame(0), "Visible", true);
    Set("cmdNewForm", "Enabled", false);
    Set("cmdBack", "Enabled", false);
    mnPosition = -1;
    editorRows_.mnLastRow = -1;
}

void wizBelvo::Form_Resize() {
    if (const std::shared_ptr<CBelvo> cbv = CBVwizBelvo) cbv->Resize();
    // The window is the model of panel 4's custom size while that is not frozen.
    if (!mbSizeSet) ShowSizeRatios();
}

void wizBelvo::Form_Unload() {
    CBVwizBelvo.reset();
    // The preview goes with the window that opened it.
    developerForm_.ClosePreview();
}

void wizBelvo::cmdCancel_Click() { host_.Unload(form_); }

// ---- Navigation ----------------------------------------------------------------------------

NavigationAnswers wizBelvo::Answers() const {
    NavigationAnswers answers;
    answers.mdiChild = Number("chkMDIChild", "Value") == 1;
    answers.option = SelectedOption(form_.Array("optResizeOption"));
    answers.customFont = Number("chkCustomFont", "Value") == 1;
    answers.newForm = Number("chkNewForm", "Value") == 1;
    return answers;
}

void wizBelvo::cmdNext_Click() {
    if (auto move = NextMove(mnPanel, Answers())) Go(*move);
}

void wizBelvo::cmdBack_Click() {
    if (auto move = BackMove(mnPanel, Answers())) Go(*move);
}

void wizBelvo::Go(const PanelMove& move) {
    if (move.back != Switch::Keep) Set("cmdBack", "Enabled", move.back == Switch::On);
    if (move.generateCode) GenerateCode();
    if (move.finish == PanelMove::Finish::Enter) EnterFinish();
    if (move.finish == PanelMove::Finish::Leave) LeaveFinish();
    if (move.reset != Switch::Keep) Set("cmdReset", "Enabled", move.reset == Switch::On);
    ShowPanel(move.to);
}

void wizBelvo::ShowPanel(std::int16_t panel) {
    if (panel < 0 || panel >= kPanelCount) return;
    Set(Frame(mnPanel), "Visible", false);
    Set(Frame(panel), "Visible", true);
    mnPanel = panel;
    listEditors_.ChooseDefaultButton();
}

void wizBelvo::EnterFinish() {
    Set("cmdNext", "Enabled", false);
    Set("cmdNewForm", "Enabled", true);
    Set("cmdCancel", "Caption", std::string("Finished"));
    Set("tmrFinished", "Enabled", true);
    // Only the options that resize controls need a sizable border on the developer's form.
    const std::int16_t option = SelectedOption(form_.Array("optResizeOption"));
    const bool sizable = option == 1 || option == 3;
    Set("lblBorderStyle", "Caption", std::string(sizable ? kBorderStyleReminder : ""));
}

void wizBelvo::LeaveFinish() {
    Set("cmdNext", "Enabled", true);
    Set("cmdNewForm", "Enabled", false);
    Set("cmdCancel", "Caption", std::string("Cancel"));
    Set("tmrFinished", "Enabled", false);
}

void wizBelvo::cmdNewForm_Click() {
    // Every answer keeps its value, so that a similar form needs only the differences.
    ShowPanel(0);
    LeaveFinish();
    Set("cmdBack", "Enabled", false);
}

// ---- Clear ---------------------------------------------------------------------------------

void wizBelvo::cmdClear_Click() {
    const std::string empty;
    // 1. Panel 0.
    Set("txtFormName", "Text", empty);
    Set("chkNewForm", "Value", 1.0);
    Set("chkMDIChild", "Value", 0.0);
    Set("optResizeOption(1)", "Value", true);
    // 2. Panel 1.
    for (const char* box : {"txtMDIParent", "txtWidth", "txtHeight"}) Set(box, "Text", empty);
    // 3. The restriction boxes.
    Set("optCtrCon(0)", "Value", true);
    for (const std::string& box : FullNames("chkRestrict", 0, 7)) Set(box, "Value", 0.0);
    // 4. Both list editors, each list emptied from its last item to its first.
    for (int editor = 0; editor <= 1; ++editor) {
        Set(FullName("txtRestricted", editor), "Text", empty);
        if (Control* list = ControlNamed(FullName("lstRestricted", editor)))
            for (auto item = static_cast<int>(list->Number("ListCount")) - 1; item >= 0; --item)
                (void)list->Call("RemoveItem", {static_cast<double>(item)});
    }
    // 5. No row was ever added: the next Add starts the rows again at 0.
    listEditors_.Forget();
    developerForm_.Forget();
    // 6. The small form back on the desktop picture.
    cmdReset_Click();
    // 7. The original size.
    optSize_Click(0);
    Set("optSize(0)", "Value", true);
    // 8. The size boxes follow the window again.
    mbSizeSet = false;
    for (const char* box : {"txtFormWidth", "txtFormHeight"}) {
        Set(box, "BackColor", wizardwindow::kWhite);
        Set(box, "Enabled", true);
    }
    Set("cmdSizeSet", "Caption", std::string("&Set"));
    Set("cmdSizeSet", "Tag", std::string(kSetTag));
    ShowSizeRatios();
    // 9. Memory.
    Set("chkRemember", "Value", 0.0);
    Set("chkUserRemember", "Enabled", false);
    Set("chkUserRemember", "Value", 0.0);
    Set("lblMemory", "Caption", empty);
    Set("cmdRemCopy", "Enabled", false);
    // 10. Fonts follow the form by default.
    Set("optFontSize(0)", "Value", true);
    optFontSize_Click(0);
    // 11. No per-control fonts and no auto-font-size switch on the developer's form.
    Set("chkCustomFont", "Value", 0.0);
    Set("chkAutoResize", "Value", 0.0);
    Set("lblAutoFontInst", "Caption", empty);
    Set("cmdCopyChkFont", "Enabled", false);
    // 12. The font-limit editor's choice.
    Set("optCtrFontSize(0)", "Value", true);
    Set("txtCtrFontSize", "Text", empty);
    Set("txtCtrFontSize", "Enabled", false);
    // 13. The code boxes.
    Set("txtGeneralDeclarations", "Text", empty);
    for (const std::string& box : FullNames("txtProcedures", 0, 3)) Set(box, "Text", empty);
}

// Clear and Next call these where they belong.
void wizBelvo::cmdReset_Click() { placement_.cmdReset_Click(); }
void wizBelvo::optSize_Click(std::int16_t index) { placement_.optSize_Click(index); }
void wizBelvo::optFontSize_Click(std::int16_t index) { placement_.optFontSize_Click(index); }
void wizBelvo::GenerateCode() {
    ShowGeneratedCode(form_,
                      belvo::GenerateCode(GatherCodeAnswers(form_, mnPosition, editorRows_)));
}

// ---- Help, the status-line switch, the auto-font-size switch -------------------------------

void wizBelvo::cmdHelp_Click() {
    Set("cdbHelp", "HelpCommand", 3.0);  // the contents
    if (Control* help = ControlNamed("cdbHelp")) (void)help->Call("ShowHelp");
}

void wizBelvo::chkHelp_Click() {
    mbHelp = Number("chkHelp", "Value") == 1;
    // The thin line stands in for the status line while it is off; the line keeps its text.
    Set("lblHelp", "Visible", mbHelp);
    Set("fraLine", "Visible", !mbHelp);
}

void wizBelvo::chkBVAutoFontSize_Click() {
    const std::shared_ptr<CBelvo> cbv = CBVwizBelvo;
    if (!cbv) return;
    const auto value = static_cast<std::int16_t>(Number("chkBVAutoFontSize", "Value"));
    cbv->MaxFontSize(&form_, value);
    cbv->RestrictCtr(ControlNamed("chkExample"), value == 1
                                                     ? gnFIX_WIDTH + gnFIX_HEIGHT
                                                     : gnFIX_TOP + gnFIX_WIDTH + gnFIX_HEIGHT);
}

}  // namespace belvo
