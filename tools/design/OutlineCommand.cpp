// zelvano-design outline PICTURE.bmp BLOCK.rgn
// Converts a picture to its outline block as the designer does when a
// picture is assigned to a frame, and stores the block's bytes.
#include "tools/design/Commands.h"

#include "platform/base/Exception.h"
#include "platform/base/TStream.h"
#include "platform/graphics/BmpReader.h"
#include "platform/graphics/TBitmap.h"
#include "region/BitmapToRgnData.h"
#include "tools/design/OutputFile.h"

#include <iostream>

int RunOutline(const Arguments& args)
{
    if (args.size() != 2)
        return ReportUsage("outline PICTURE.bmp BLOCK.rgn");
    try {
        TBitmap picture;
        LoadBitmapFromFile(picture, args[0]);
        RgnDataPtr block;
        const std::int32_t length = BitmapToRgnData(&picture, block);
        const RgnDataContents contents = DecodeRgnData(block.get(), length);
        WriteFileAtomically(args[1], {block.get(), block.get() + length});
        const RgnRect& b = contents.header.rcBound;
        std::cout << args[1] << ": " << length << " bytes, " << contents.header.nCount << " rectangles, bounds ("
                  << b.Left << ", " << b.Top << ", " << b.Right << ", " << b.Bottom << ")\n";
        return 0;
    } catch (const std::exception& e) {
        return ReportFailure(e);
    }
}
