#pragma once
// Root of every class of the program; events name their sender as a TObject.
#include <string>

class TObject {
public:
    virtual ~TObject() = default;

    virtual std::string ClassName() const { return "TObject"; }
};
