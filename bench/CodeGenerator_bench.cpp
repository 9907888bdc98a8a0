// What writing the code costs per editor row: GenerateCode over answers whose two lists hold N
// rows each, with every option that writes lines chosen. It should be linear: per_row stays
// flat as N grows.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "wizard/CodeGenerator.h"

namespace belvo {
namespace {

// A mix like a large form's: one entry in five a control array, one in four enlarged, one in
// three a container, the restriction words running through all 128.
CodeAnswers LargeAnswers(int rows) {
    CodeAnswers answers;
    answers.txtFormName = "frmLarge";
    answers.chkMDIChild = 1;
    answers.txtMDIParent = "MDIMain";
    answers.txtWidth = "9600";
    answers.txtHeight = "7200";
    answers.optResizeOption = 3;
    answers.mnPosition = 4;
    answers.optSize = 1;
    answers.txtFormWidth = "0.75";
    answers.txtFormHeight = "0.6";
    answers.chkRemember = 1;
    answers.optFontSize = 1;
    answers.chkCustomFont = 1;
    answers.chkAutoResize = 1;
    EditorRows& editors = answers.editors;
    editors.mnLastRow = static_cast<std::int16_t>(rows - 1);
    editors.ListCount = {static_cast<std::int16_t>(rows), static_cast<std::int16_t>(rows)};
    for (int row = 0; row < rows; ++row) {
        const std::string name = "ctlItem" + std::to_string(row);
        const bool array = row % 5 == 0;
        editors.msCtrName.push_back({array ? name + "(7)*" : name,
                                     array ? "txtField" + std::to_string(row) + "(3)*" : name});
        std::array<std::int16_t, 9> restrict {};
        for (int k = 0; k <= 6; ++k) restrict[k] = (row >> k) & 1 ? -1 : 0;
        restrict[7] = row % 4 == 0 ? -1 : 0;
        restrict[8] = row % 3 == 0 ? 0 : -1;
        editors.mnRestrict.push_back(restrict);
        editors.msMaxFont.push_back(std::to_string(row % 20));
    }
    return answers;
}

void BM_GenerateCode(benchmark::State& state) {
    const int rows = static_cast<int>(state.range(0));
    const CodeAnswers answers = LargeAnswers(rows);
    std::size_t written = 0;
    for (auto _ : state) {
        GeneratedCode code = GenerateCode(answers);
        written = code.txtGeneralDeclarations.size();
        benchmark::DoNotOptimize(code);
    }
    state.counters["per_row"] = benchmark::Counter(
        rows, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["text_bytes"] = static_cast<double>(written);
}
BENCHMARK(BM_GenerateCode)->Name("GenerateCode")->Arg(100)->Arg(1000)->Arg(10000);

}  // namespace
}  // namespace belvo
