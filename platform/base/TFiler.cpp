/*
 * Collects the binary values an object defines, in the order defined, and finds one by name in any
 * case; of two equal names the first wins.
 */
#include "platform/base/TFiler.h"

#include "platform/base/SameText.h"

void TFiler::DefineBinaryProperty(const std::string& Name, TStreamProc ReadData, TStreamProc WriteData, bool HasData)
{
    FBinaryProperties.push_back({Name, std::move(ReadData), std::move(WriteData), HasData});
}

const TFiler::TBinaryProperty* TFiler::FindBinaryProperty(const std::string& Name) const
{
    for (const TBinaryProperty& property : FBinaryProperties)
        if (SameText(property.Name, Name))
            return &property;
    return nullptr;
}
