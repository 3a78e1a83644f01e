#pragma once
// What a fresh object would store: among the named published properties,
// those not at their stored defaults, and "no <Name>" for a name its class
// does not publish. A fresh object that stores nothing gives an empty list.
#include "platform/base/TClassInfo.h"
#include "platform/base/TPersistent.h"
#include "platform/base/TPropertyInfo.h"

#include <initializer_list>
#include <string>
#include <vector>

inline std::vector<std::string> NotAtTheirDefaults(const TPersistent& Object, std::initializer_list<const char*> Names)
{
    std::vector<std::string> stored;
    for (const char* name : Names) {
        const TPropertyInfo* property = Object.ClassInfo().FindProperty(name);
        if (property == nullptr)
            stored.push_back(std::string("no ") + name);
        else if (!property->IsDefault(Object))
            stored.push_back(name);
    }
    return stored;
}
