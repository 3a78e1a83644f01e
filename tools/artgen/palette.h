// The one palette shared by all frames. Index 7 is black (the ground shadow)
// and index 145 is the transparent key; each material owns a run of indices
// so that the pictures stay easy to recolour by hand.
#pragma once

#include <array>
#include <cstdint>

namespace artgen {

struct Rgb {
    uint8_t r, g, b;
};

namespace pal {
inline constexpr uint8_t Black = 7;
inline constexpr uint8_t Key = 145;
inline constexpr Rgb KeyRgb {153, 163, 237};

inline constexpr uint8_t Ink = 16; // outer silhouette line

// Each ramp: line, deep, shadow, base, light, shine.
inline constexpr uint8_t Skin = 20;
inline constexpr uint8_t Shell = 28;
inline constexpr uint8_t Rim = 36;
inline constexpr uint8_t Belly = 44;
inline constexpr uint8_t Shoe = 52;
inline constexpr uint8_t Sole = 60;
inline constexpr uint8_t EyeWhite = 68;
inline constexpr uint8_t Scarf = 76;

inline constexpr uint8_t Pupil = 90;
inline constexpr uint8_t Iris = 91;
inline constexpr uint8_t IrisLight = 92;
inline constexpr uint8_t Glint = 93;
inline constexpr uint8_t MouthLine = 96;
inline constexpr uint8_t MouthInside = 97;
inline constexpr uint8_t Tongue = 98;
inline constexpr uint8_t Blush = 100;
inline constexpr uint8_t BlushLight = 101;
} // namespace pal

// Offsets within a ramp.
enum Tone : uint8_t { Line = 0, Deep = 1, Shadow = 2, Base = 3, Light = 4, Shine = 5 };

inline std::array<Rgb, 256> buildPalette()
{
    std::array<Rgb, 256> p {};
    // Unused entries: a grey ramp, which can never equal the key colour.
    for (int i = 0; i < 256; ++i)
        p[i] = {uint8_t(i), uint8_t(i), uint8_t(i)};
    p[pal::Black] = {0, 0, 0};
    p[pal::Key] = pal::KeyRgb;
    p[pal::Ink] = {28, 34, 38};

    auto ramp = [&](uint8_t at, std::array<Rgb, 6> c) {
        for (int i = 0; i < 6; ++i)
            p[at + i] = c[i];
    };
    ramp(pal::Skin, {{{30, 78, 44}, {52, 118, 62}, {78, 154, 74}, {116, 192, 92}, {164, 222, 124}, {214, 244, 178}}});
    ramp(pal::Shell, {{{70, 38, 22}, {98, 56, 30}, {138, 82, 40}, {184, 118, 54}, {222, 160, 82}, {246, 208, 140}}});
    ramp(pal::Rim, {{{92, 58, 22}, {140, 92, 36}, {182, 128, 50}, {220, 170, 72}, {242, 204, 112}, {252, 230, 170}}});
    ramp(pal::Belly,
         {{{128, 96, 44}, {186, 146, 76}, {220, 184, 104}, {246, 218, 140}, {255, 238, 186}, {255, 250, 222}}});
    ramp(pal::Shoe, {{{84, 16, 24}, {124, 24, 34}, {170, 36, 44}, {218, 58, 56}, {246, 112, 96}, {255, 182, 160}}});
    ramp(pal::Sole,
         {{{70, 72, 84}, {138, 140, 156}, {184, 186, 200}, {226, 228, 236}, {246, 246, 250}, {255, 255, 255}}});
    ramp(pal::EyeWhite,
         {{{24, 28, 40}, {160, 170, 196}, {204, 212, 230}, {244, 246, 252}, {255, 255, 255}, {255, 255, 255}}});
    ramp(pal::Scarf, {{{20, 54, 96}, {30, 78, 140}, {44, 110, 182}, {70, 150, 222}, {124, 194, 244}, {190, 228, 255}}});
    p[pal::Pupil] = {20, 22, 34};
    p[pal::Iris] = {46, 56, 96};
    p[pal::IrisLight] = {86, 118, 188};
    p[pal::Glint] = {255, 255, 255};
    p[pal::MouthLine] = {70, 26, 30};
    p[pal::MouthInside] = {150, 42, 50};
    p[pal::Tongue] = {236, 112, 120};
    p[pal::Blush] = {238, 140, 132};
    p[pal::BlushLight] = {248, 178, 166};
    return p;
}

} // namespace artgen
