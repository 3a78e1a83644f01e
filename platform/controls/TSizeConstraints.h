#pragma once
// The smallest and largest size a control may take; 0 means no limit. A
// control's SetBounds keeps its size within them.
#include "platform/base/TPersistent.h"

#include <functional>

class TSizeConstraints : public TPersistent {
public:
    static const TClassInfo& StaticClassInfo();
    const TClassInfo& ClassInfo() const override;
    void Assign(const TPersistent* Source) override;

    int MaxHeight() const { return FMaxHeight; }
    void SetMaxHeight(int Value);
    int MaxWidth() const { return FMaxWidth; }
    void SetMaxWidth(int Value);
    int MinHeight() const { return FMinHeight; }
    void SetMinHeight(int Value);
    int MinWidth() const { return FMinWidth; }
    void SetMinWidth(int Value);

    // Width and Height brought within the limits.
    void Constrain(int& Width, int& Height) const;

    // Called after a change; the owning control applies the new limits.
    std::function<void()> OnChange;

private:
    void Store(int& Field, int Value);

    int FMaxHeight = 0;
    int FMaxWidth = 0;
    int FMinHeight = 0;
    int FMinWidth = 0;
};
