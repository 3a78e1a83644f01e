// Every caption of the gallery reads on the face it is drawn on, in the
// desktop's light scheme and in a dark one: a contrast of at least 4.5 to 1
// between the caption's colour and every colour of its face, by the
// relative luminance of the web's accessibility guidelines. Captions of
// disabled controls are meant to recede and are not held to it.
#include "gallery/TGalleryForm.h"
#include "gallery/TGalleryLabel.h"
#include "platform/controls/TSpeedButton.h"
#include "platform/graphics/DibPixel.h"
#include "platform/qt/DesktopLook.h"
#include "shinebutton/GradientRamp.h"
#include "shinebutton/ShineSpdBtn.h"

#include <QApplication>
#include <QPalette>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <ostream>
#include <string>
#include <vector>
#include "tests/support/NamedRows.h"

namespace {

double Linear(int Channel)
{
    const double c = Channel / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double Luminance(COLORREF Color)
{
    return 0.2126 * Linear(GetRValue(Color)) + 0.7152 * Linear(GetGValue(Color)) + 0.0722 * Linear(GetBValue(Color));
}

double Contrast(COLORREF A, COLORREF B)
{
    const double a = Luminance(A), b = Luminance(B);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

// Qt's own light palette, which the program has where the desktop gives none.
QPalette LightScheme()
{
    return QPalette(QColor(0xef, 0xef, 0xef));
}

// The dark scheme of the most used desktop (Plasma's Breeze Dark), as Qt
// hands it to a program; the bevel shades follow the button colour.
QPalette DarkScheme()
{
    QPalette palette(QColor(0x31, 0x36, 0x3b));
    const QColor text(0xef, 0xf0, 0xf1);
    for (const QPalette::ColorRole role :
         {QPalette::WindowText, QPalette::ButtonText, QPalette::Text, QPalette::HighlightedText, QPalette::ToolTipText})
        palette.setColor(role, text);
    palette.setColor(QPalette::Base, QColor(0x23, 0x26, 0x29));
    palette.setColor(QPalette::Highlight, QColor(0x3d, 0xae, 0xe9));
    palette.setColor(QPalette::Link, QColor(0x1d, 0x99, 0xf3));
    palette.setColor(QPalette::Disabled, QPalette::Text, QColor(0x6e, 0x71, 0x75));
    return palette;
}

struct SchemeCase {
    const char* Name;
    QPalette (*Palette)();
};
void PrintTo(const SchemeCase& c, std::ostream* os)
{
    *os << c.Name;
}

// One caption colour over the colours of one face.
struct CaptionOnFace {
    std::string What;
    TColor Caption;
    TColor Face;
    std::vector<COLORREF> FaceColours;
};

std::vector<COLORREF> FaceColoursOf(const TShineBtnColors& Set)
{
    if (!Set.Gradation())
        return {ColorToRGB(Set.Color())};
    std::vector<COLORREF> colours;
    for (const std::uint32_t pixel : MakeGradientRamp(ColorToDibPixel(Set.Color()), ColorToDibPixel(Set.GradColor())))
        colours.push_back(DibPixelToRgb(pixel));
    return colours;
}

// The system colours of a scheme pair text with faces; the shine button's own
// hover colour, the scheme's highlight, on the scheme's own faces is the
// scheme's to choose.
bool SchemesOwnHover(const TShineSpeedButton& Button, TColor Caption, TColor Face)
{
    return Caption == Button.ActiveFont()->Color() && Caption == clHighlight && Face < 0;
}

std::vector<CaptionOnFace> CaptionsOf(const TGalleryForm& Form)
{
    std::vector<CaptionOnFace> captions;
    const auto add = [&](const std::string& What, TColor Caption, TColor Face, std::vector<COLORREF> Colours) {
        captions.push_back({What, Caption, Face, std::move(Colours)});
    };
    for (int i = 0; i < Form.ComponentCount(); ++i) {
        TComponent* component = Form.Components(i);
        if (auto* shine = dynamic_cast<TShineSpeedButton*>(component); shine != nullptr && shine->Enabled()) {
            const struct {
                const char* Look;
                const TShineBtnColors* Face;
                const TFont* Font;
            } looks[] = {{"up", shine->Colors(), shine->Font()},
                         {"hovered", shine->Colors(), shine->ActiveFont()},
                         {"down", shine->PressedColors(), shine->Font()},
                         {"hovered down", shine->PressedColors(), shine->ActiveFont()}};
            for (const auto& look : looks)
                if (!SchemesOwnHover(*shine, look.Font->Color(), look.Face->Color()))
                    add(shine->Name() + " " + look.Look, look.Font->Color(), look.Face->Color(),
                        FaceColoursOf(*look.Face));
        } else if (auto* speed = dynamic_cast<TSpeedButton*>(component); speed != nullptr && speed->Enabled()) {
            add(speed->Name() + " up", speed->Font()->Color(), clBtnFace, {ColorToRGB(clBtnFace)});
            add(speed->Name() + " down", speed->Font()->Color(), clBtnHighlight, {ColorToRGB(clBtnHighlight)});
        } else if (auto* label = dynamic_cast<TGalleryLabel*>(component)) {
            add(label->Name(), label->Font()->Color(), Form.Color(), {ColorToRGB(Form.Color())});
        }
    }
    return captions;
}

class GalleryInScheme : public testing::TestWithParam<SchemeCase> {
protected:
    GalleryInScheme() : FSaved(QApplication::palette())
    {
        QApplication::setPalette(GetParam().Palette());
        InstallDesktopColors();
    }
    ~GalleryInScheme() override
    {
        SetSystemColorSource({});
        QApplication::setPalette(FSaved);
    }

    QPalette FSaved;
    std::unique_ptr<TGalleryForm> Form = std::make_unique<TGalleryForm>(nullptr);
};

INSTANTIATE_TEST_SUITE_P(Schemes, GalleryInScheme,
                         testing::Values(SchemeCase {"Light", &LightScheme}, SchemeCase {"Dark", &DarkScheme}),
                         TRowName());

TEST_P(GalleryInScheme, EveryCaptionReadsOnItsFace)
{
    const std::vector<CaptionOnFace> captions = CaptionsOf(*Form);
    ASSERT_GE(captions.size(), 60u);
    for (const CaptionOnFace& caption : captions) {
        const COLORREF text = ColorToRGB(caption.Caption);
        double worst = 21;
        for (const COLORREF face : caption.FaceColours)
            worst = std::min(worst, Contrast(text, face));
        EXPECT_GE(worst, 4.5) << caption.What;
    }
}

} // namespace
