#pragma once

#include "content/athlete/model/Sculpt.h"

/// The pieces of the athlete, tied to its bones. What is left white takes the colour of its outfit part.
namespace content::figure {

inline constexpr Color kWhiteTrim = Rgb(0xfbf8f2);
inline constexpr Color kDarkTrim = Rgb(0x1b2140);

Shape Head();
Shape Headband();

/// The neck, and the chest and shoulders where the jersey leaves them bare.
Shape BareTorso();
Shape Jersey();

Shape Arms();
Shape Wristbands();

Shape Legs();
Shape Shorts();
Shape Socks();
Shape Shoes();

}  // namespace content::figure
