#pragma once
// Small frames for the tests of the frame control, the frame list and the
// region-shaped button: pictures written as text, the files a description
// names, windows read from descriptions, and regions and painted surfaces
// drawn back as text. The window is the pure test window in unit tests and a
// real form in component tests.
//
// Picture characters: '.' is the key (palette index 0, magenta) and ','
// another index (9) with the same magenta; 'r', 'g' and 'b' are red, green
// and blue. The bottom-left pixel of a picture is its key. Surface text adds
// the backdrop's columns 'x' and 'y', the decoration's 'd' and '?' for any
// other colour; region text is '#' inside, '.' outside.
#include "platform/base/TReader.h"
#include "platform/controls/TGraphicControl.h"
#include "platform/controls/TWinControl.h"
#include "platform/graphics/TBitmap.h"
#include "region/TRgn.h"
#include "region/TRgnList.h"
#include "tests/support/PictureText.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

using Picture = TPictureRows;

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

// Fails where the platform would run out of regions.
class TRgnListWithoutRegions : public TRgnList {
public:
    using TRgnList::TRgnList;

protected:
    UniqueRgn CreateWorkingRegion() override { return nullptr; }
};

enum class Loading { RunTime, Designing };

// Reads Description into Window, over Backdrop, which it sizes to cover the window.
void LoadFrames(TWinControl& Window, TBackdrop& Backdrop, std::string_view Description, const Artwork& Art,
                Loading Mode);
TRgn* FindFrame(const TWinControl& Window, const std::string& Name);
// The names of the window's controls, bottom first, the backdrop as "Backdrop".
std::vector<std::string> ControlNames(const TWinControl& Window, const TControl* Backdrop);

// A window read from a description, over a backdrop that covers it. The
// backdrop has another owner, so a frame list of the window leaves it at the
// bottom of the z-order.
template <class TWindow>
class TFrameWindow {
public:
    TFrameWindow() : Backdrop(new TBackdrop(&Holder)) { Backdrop->SetParent(&Form); }
    // Throws what the reader throws; the window keeps what was read.
    void Load(std::string_view Description, const Artwork& Art, Loading Mode = Loading::RunTime)
    {
        LoadFrames(Form, *Backdrop, Description, Art, Mode);
    }

    TRgn* Frame(const std::string& Name) const { return FindFrame(Form, Name); }
    std::vector<std::string> ZOrder() const { return ControlNames(Form, Backdrop); }

    TComponent Holder {nullptr};
    TWindow Form {nullptr};
    TBackdrop* Backdrop;
};

std::string Text(const Picture& Rows);
// '#' where a picture placed at (Left, Top) and enlarged by whole factors
// shows its figure, over a Width × Height grid.
std::string OutlineText(const Picture& Rows, int Left, int Top, int Width, int Height, int ScaleX = 1, int ScaleY = 1);
// '#' where either text has '#'.
std::string UnionText(const std::string& A, const std::string& B);
// '#' where Inside(x, y), over a Width × Height grid.
std::string GridText(int Width, int Height, const std::function<bool(int X, int Y)>& Inside);
std::string RegionText(HRGN Region, int Width, int Height);
std::string SurfaceText(const TBitmap& Surface);
// The pixels a block covers, each rectangle's area summed.
long BlockPixelCount(const std::vector<std::uint8_t>& Block);
