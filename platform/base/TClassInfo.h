#pragma once
// What a class publishes to stored descriptions: its name, its properties in
// declared order and, for a root, its handlers; both are inherited from Parent.
//
//   const TClassInfo& TRgn::StaticClassInfo()
//   {
//       static const TClassInfo info("TRgn", &TComponent::StaticClassInfo(), {
//           IntegerProperty<TRgn>("Left", &TRgn::Left, &TRgn::SetLeft, 0),
//       });
//       return info;
//   }
//   const TClassInfo& TRgn::ClassInfo() const { return StaticClassInfo(); }
#include "platform/base/THandlerInfo.h"
#include "platform/base/TPropertyInfo.h"

#include <string>
#include <vector>

class TClassInfo {
public:
    TClassInfo(std::string Name, const TClassInfo* Parent, std::vector<TPropertyInfo> Properties,
               std::vector<THandlerInfo> Handlers = {});

    const std::string& Name() const { return FName; }
    const TClassInfo* Parent() const { return FParent; }

    // Searched from this class up; a class may redeclare an inherited property (a new default).
    const TPropertyInfo* FindProperty(const std::string& Name) const;
    const THandlerInfo* FindHandler(const std::string& Name) const;
    // Every property, inherited ones first, each once, in declared order.
    std::vector<const TPropertyInfo*> AllProperties() const;

private:
    std::string FName;
    const TClassInfo* FParent;
    std::vector<TPropertyInfo> FProperties;
    std::vector<THandlerInfo> FHandlers;
};
