#pragma once
// Text drawn, while this lives, by the fixed-metrics engine with cells small
// enough to write pictures of: 3 pixels wide (a 2-pixel block and a gap) and
// 5 rows high, 3 above the baseline, the underline on the baseline row (row 3).
#include "platform/graphics/TFixedTextEngine.h"
#include "platform/graphics/TTextEngine.h"

#include <memory>

class SmallTextCells {
public:
    static constexpr int CellWidth = 3;
    static constexpr int UnderlineRow = 3;

    SmallTextCells() : FPrevious(SetTextEngine(std::make_unique<TFixedTextEngine>(CellWidth, 3, 2))) {}
    ~SmallTextCells() { SetTextEngine(std::move(FPrevious)); }
    SmallTextCells(const SmallTextCells&) = delete;
    SmallTextCells& operator=(const SmallTextCells&) = delete;

private:
    std::unique_ptr<TTextEngine> FPrevious;
};
