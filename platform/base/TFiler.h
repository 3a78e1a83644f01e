#pragma once
// What a persistent's DefineProperties declares: values kept outside its
// published table, such as a region's outline bytes. The reader and the
// writer each hand an object a TFiler and use what it defined.
#include "platform/base/TStream.h"

#include <functional>
#include <string>
#include <vector>

class TFiler {
public:
    using TStreamProc = std::function<void(TStream& Stream)>;

    struct TBinaryProperty {
        std::string Name;
        TStreamProc ReadData; // given a stream holding exactly the stored bytes, at position 0
        TStreamProc WriteData; // writes the bytes to store
        bool HasData; // false: nothing is written
    };

    void DefineBinaryProperty(const std::string& Name, TStreamProc ReadData, TStreamProc WriteData, bool HasData);

    const std::vector<TBinaryProperty>& BinaryProperties() const { return FBinaryProperties; }
    const TBinaryProperty* FindBinaryProperty(const std::string& Name) const;

private:
    std::vector<TBinaryProperty> FBinaryProperties;
};
