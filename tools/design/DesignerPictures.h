#pragma once
// What render and looks draw, apart from the files they read and write, so
// that tests and fuzz targets run the same code on any text.
#include "platform/base/TReader.h"

#include <QImage>

#include <cstddef>
#include <string>

class TForm;

// The painted form, transparent wherever the window's shape leaves it out.
QImage ShapedFormPicture(TForm& Form);

struct TLooksSheet {
    QImage Image;
    std::size_t Looks = 0;
};
// The control named Name of the description in each of its looks, side by
// side, each from a fresh load of the description. A sheet beyond a bitmap's
// size limits is refused, naming the control and its size, before any is drawn.
TLooksSheet PaintLooksSheet(const std::string& Text, const TBinaryResolver& Resolver, const std::string& Name);
