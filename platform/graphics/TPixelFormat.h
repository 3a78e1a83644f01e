#pragma once
// How a bitmap stores its pixels. pfDevice and pfCustom are kept as 32-bit
// B,G,R,X pixels; pf15bit is 5-5-5 and pf16bit 5-6-5 in little-endian words.
enum TPixelFormat { pfDevice, pf1bit, pf4bit, pf8bit, pf15bit, pf16bit, pf24bit, pf32bit, pfCustom };
