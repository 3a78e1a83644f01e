#pragma once
// The names stored descriptions give colours: clBtnFace, clWindowText, clRed...
#include "platform/base/TIdentMap.h"

const TIdentMap& ColorIdents();
