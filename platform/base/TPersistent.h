#pragma once
// Root of every object that can be copied into another with Assign and that
// stored descriptions can hold.
#include "platform/base/TObject.h"

#include <string>

class TClassInfo;
class TFiler;

class TPersistent : public TObject {
public:
    // The class's own name, as stored descriptions and error messages spell it.
    // Taken from ClassInfo() so a class that publishes properties states its name once.
    std::string ClassName() const override;

    // Copies Source into this object. A class that knows Source's kind
    // overrides this; otherwise Source is asked to copy itself (AssignTo).
    // A null Source is handed to AssignTo's error like any unknown kind.
    virtual void Assign(const TPersistent* Source);

    // The published properties (and, for a root, handlers) of the class.
    // Every class that publishes anything overrides both of these.
    static const TClassInfo& StaticClassInfo();
    virtual const TClassInfo& ClassInfo() const;

    // Declares values stored outside the published table (binary data).
    virtual void DefineProperties(TFiler& Filer);

protected:
    // Throws EConvertError "<source class> を <this class> に代入することはできません".
    virtual void AssignTo(TPersistent* Dest) const;

    // Raised when no side knows how to copy Source into Dest.
    [[noreturn]] static void AssignError(const TPersistent* Source, const TPersistent* Dest);
};
