#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "resizer/Records.h"
#include "resizer/SpecialFix.h"

namespace belvo {

class Object;

// The whole state of one CBelvo instance, in declaration order. Objects are referenced, never
// owned. Every per-control array runs from 0 to mnLastCtr (and is empty before the first
// capture); index i means the same control in each.
struct BelvoState {
    // Controls are counted in a Long: a form may hold more than 32768 of them.
    std::int32_t mnLastCtr = 0;
    std::int32_t mnRestrictCount = 0;
    Object* moParent = nullptr;  // the MDI parent of an MDI child, else the Screen
    Object* moForm = nullptr;
    std::string msFormName;
    tFormDims mtCurDims;   // at the latest CaptureFormDims
    tFormDims mtOrigDims;  // at the first capture: the original size
    tFormDims mtPrevDims;  // at the latest full pass
    std::vector<Object*> moCtr;
    std::vector<SpecialFix> meSpecialFix;  // by the type name of moCtr(i), told with it
    std::vector<bool> mbPlaced;
    tCtrDims mtCtr;  // scratch record of CaptureCtr; keeps fields a failed read leaves
    std::vector<tCtrDims> mtOrigCtr;
    std::vector<tCtrDims> mtNewCtr;
    std::vector<tCtrFont> mtCtrFont;
    std::vector<tPlacedLeft> mtPlacedLeft;  // kept across a recapture, by control
    // Restriction table: row r (1 to mnRestrictCount) is element r - 1.
    std::vector<tRestriction> mnRestrictions;
    std::int32_t mnMinWidth = 0;
    std::int32_t mnMinHeight = 0;
    std::int16_t mnMaxFontSize = 1;
    Object* mchkAutoFontSize = nullptr;
    bool mbShrinkFixed = true;
    std::int16_t mnRemember = 1;
    Object* mchkRemember = nullptr;
    bool mbSettingsFound = false;
    bool mbBatch = false;
    // The resize pass's own guard: a pass is running, and a call came in meanwhile.
    bool bInResize = false;
    bool bResizeAgain = false;
    // A recapture left no targets of the latest pass: the next pass recomputes both axes,
    // whichever of them changed, while mtPrevDims keeps the size that pass left.
    bool mbRecomputeBoth = false;
};

}  // namespace belvo
