/*
 * Supplies the defaults for copying and class information. Assign turns a copy around by asking
 * Source to write itself into this object, and AssignTo, unless overridden, ends in an
 * EConvertError naming both classes.
 */
#include "platform/base/TPersistent.h"

#include "platform/base/Exception.h"
#include "platform/base/TClassInfo.h"

std::string TPersistent::ClassName() const
{
    return ClassInfo().Name();
}

void TPersistent::Assign(const TPersistent* Source)
{
    if (Source != nullptr)
        Source->AssignTo(this);
    else
        AssignError(nullptr, this);
}

const TClassInfo& TPersistent::StaticClassInfo()
{
    static const TClassInfo info("TPersistent", nullptr, {});
    return info;
}

const TClassInfo& TPersistent::ClassInfo() const
{
    return StaticClassInfo();
}

void TPersistent::DefineProperties(TFiler&)
{}

void TPersistent::AssignTo(TPersistent* Dest) const
{
    AssignError(this, Dest);
}

void TPersistent::AssignError(const TPersistent* Source, const TPersistent* Dest)
{
    // Source may be null and is then named nil; Dest is dereferenced and must not be null.
    const std::string sourceName = Source != nullptr ? Source->ClassName() : std::string("nil");
    throw EConvertError(sourceName + " を " + Dest->ClassName() + " に代入することはできません");
}
