#pragma once
// Small frames for the frame control and frame list tests: pictures written
// as text, the files a description names, forms read from descriptions, and
// regions, window masks and painted surfaces drawn back as text.
//
// Picture characters: '.' is the key (palette index 0, magenta) and ','
// another index (9) with the same magenta; 'r', 'g' and 'b' are red, green
// and blue. The bottom-left pixel of a picture is its key. Surface text adds
// the backdrop's columns 'x' and 'y', the decoration's 'd' and '?' for any
// other colour; region and mask text is '#' inside, '.' outside.
#include "platform/base/TReader.h"
#include "platform/controls/TGraphicControl.h"
#include "platform/graphics/TBitmap.h"
#include "platform/qt/TForm.h"
#include "region/TRgn.h"

#include <QRegion>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

using Picture = std::vector<std::string>;

inline constexpr COLORREF KeyColor = RGB(255, 0, 255);

std::unique_ptr<TBitmap> MakePicture(const Picture& Rows);

// The files a description names: NAME.bmp and NAME.rgn for each picture, and raw files.
class Artwork {
public:
    void AddPicture(const std::string& Name, const Picture& Rows);
    void AddFile(const std::string& Name, std::vector<std::uint8_t> Bytes) { FFiles[Name] = std::move(Bytes); }
    const std::vector<std::uint8_t>& File(const std::string& Name) const { return FFiles.at(Name); }
    TBinaryResolver Resolver() const;

private:
    std::map<std::string, std::vector<std::uint8_t>> FFiles;
};

// Paints columns 'x' and 'y' alternately: what a frame is painted over.
class TBackdrop : public TGraphicControl {
public:
    using TGraphicControl::TGraphicControl;

protected:
    void Paint() override;
};

// A plain non-windowed control that fills itself with 'd'.
class TDecor : public TGraphicControl {
public:
    using TGraphicControl::TGraphicControl;

protected:
    void Paint() override;
};

enum class Loading { RunTime, Designing };

// A form read from a description, over a backdrop that covers it. The
// backdrop has another owner, so a frame list of the form leaves it at the
// bottom of the z-order.
class FrameForm {
public:
    FrameForm();
    // Throws what the reader throws; the form keeps what was read.
    void Load(std::string_view Description, const Artwork& Art, Loading Mode = Loading::RunTime);

    TRgn* Frame(const std::string& Name) const;
    // The names of the form's controls, bottom first.
    std::vector<std::string> ZOrder() const;

    TComponent Holder {nullptr};
    TForm Form {nullptr};
    TBackdrop* Backdrop;
};

std::string Text(const Picture& Rows);
// '#' where a picture placed at (Left, Top) and enlarged by whole factors
// shows its figure, over a Width × Height grid.
std::string OutlineText(const Picture& Rows, int Left, int Top, int Width, int Height, int ScaleX = 1, int ScaleY = 1);
// '#' where either text has '#'.
std::string UnionText(const std::string& A, const std::string& B);
std::string RegionText(HRGN Region, int Width, int Height);
std::string MaskText(const QRegion& Mask, int Width, int Height);
std::string SurfaceText(const TForm& Form);
// The pixels a block covers, each rectangle's area summed.
long BlockPixelCount(const std::vector<std::uint8_t>& Block);
long MaskPixelCount(const QRegion& Mask);
