#pragma once
// Writes a component tree back as a stored description (the format TReader.h
// describes): two-space indentation, properties in declared order, each left
// out when equal to its declared default, binary values as lines of 64 hex digits.
#include "platform/base/TComponent.h"

#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

class TPropertyInfo;

// Offered each binary value with its path ("Rgn1.RgnBitmap.Data"); returns the
// asset name to write as {file 'NAME'} after storing the bytes, or "" to write them inline.
using TBinarySink = std::function<std::string(const std::string& Path, const std::vector<std::uint8_t>& Bytes)>;

std::string WriteComponentTree(TComponent& Root, const TBinarySink& Sink = {});

class TWriter {
public:
    TWriter(TComponent& Root, TBinarySink Sink);

    std::string Write();

private:
    void WriteObject(TComponent& Component, int Indent);
    void WriteProperties(TPersistent& Instance, const std::string& Prefix, const std::string& Owner, int Indent);
    void WriteBinary(const std::string& Name, const std::vector<std::uint8_t>& Bytes, const std::string& Path,
                     int Indent);
    std::string FormatValue(const TPersistent& Instance, const TPropertyInfo& Property) const;
    std::vector<TComponent*> ChildrenOf(TComponent& Component) const;

    TComponent& FRoot;
    TBinarySink FSink;
    std::set<const TComponent*> FNested; // written inside another component, not directly under the root
    std::string FOut;
};
