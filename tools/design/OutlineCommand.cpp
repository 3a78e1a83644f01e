// zelvano-design outline PICTURE.bmp BLOCK.rgn
// Converts a picture to its outline block as the designer does when a
// picture is assigned to a frame, and stores the block's bytes.
#include "tools/design/Commands.h"

#include "platform/base/Exception.h"
#include "platform/base/TStream.h"
#include "platform/graphics/BmpReader.h"
#include "platform/graphics/TBitmap.h"
#include "region/BitmapToRgnData.h"

#include <cstdio>
#include <filesystem>
#include <iostream>

namespace {

// Writes beside the target first, so a failure never leaves a partial block.
void writeAtomically(const std::string& path, const std::vector<std::uint8_t>& bytes)
{
    const std::string temporary = path + ".part";
    try {
        WriteFileBytes(temporary, bytes);
        std::filesystem::rename(temporary, path);
    } catch (...) {
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
        throw;
    }
}

} // namespace

int RunOutline(const Arguments& args)
{
    if (args.size() != 2) {
        std::cerr << "usage: zelvano-design outline PICTURE.bmp BLOCK.rgn\n";
        return 2;
    }
    try {
        TBitmap picture;
        LoadBitmapFromFile(picture, args[0]);
        RgnDataPtr block;
        const std::int32_t length = BitmapToRgnData(&picture, block);
        const RgnDataContents contents = DecodeRgnData(block.get(), length);
        writeAtomically(args[1], {block.get(), block.get() + length});
        const RgnRect& b = contents.header.rcBound;
        std::cout << args[1] << ": " << length << " bytes, " << contents.header.nCount << " rectangles, bounds ("
                  << b.Left << ", " << b.Top << ", " << b.Right << ", " << b.Bottom << ")\n";
        return 0;
    } catch (const std::exception& e) {
        std::cerr << e.what() << "\n";
        return 1;
    }
}
