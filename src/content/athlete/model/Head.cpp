/*
 * Models the head with its face and hair, and the headband around it. The skull form is the common
 * reference: the face is placed on points of its front surface, the mouth is wrapped onto it, and
 * the cropped hair is a slightly inflated copy cut to shape. Hair and headband also follow one
 * sloping line, so they meet all the way round. Pieces are grouped by the bone that moves them,
 * and the jaw takes its share before the rigid features are added.
 */
#include "content/athlete/model/Figure.h"
#include "engine/modelling/Primitives.h"

namespace content::figure {

using namespace sculpt;

namespace {

constexpr Color kHair = Rgb(0x2a1a16);
constexpr Color kMouth = Rgb(0x5a1820);
constexpr float kEyeY = 0.772f;
constexpr float kEyeX = 0.047f;
constexpr float kMouthY = 0.697f;

const Form& Skull() {
    static const Form form{{{0.622f, 0, 0, 0.062f},
                            {0.632f, 0.046f, 0.042f, 0.056f},
                            {0.665f, 0.084f, 0.088f, 0.030f, 2.2f},
                            {0.705f, 0.103f, 0.114f, 0.013f, 2.3f},
                            {0.760f, 0.113f, 0.125f, 0.003f, 2.3f},
                            {0.825f, 0.114f, 0.126f, 0, 2.3f},
                            {0.880f, 0.093f, 0.104f, -0.003f, 2.2f},
                            {0.912f, 0.048f, 0.055f, -0.004f},
                            {0.920f, 0, 0, -0.004f}},
                           2};
    return form;
}

/// The height of the headband's lower edge, which dips toward the back of the head.
float BandY(Vec3 p) {
    return 0.812f + 0.2f * p.z;
}

/// Cropped close below the headband, and a rounded flat top above it.
Shape Hair() {
    const Region cropped = [](Vec3 p) {
        // The hairline sits at 0.695 at the back, 0.77 by the ears and 0.97 at the front. That
        // last height is above the upper limit of about 0.85, so the region is empty there and the
        // forehead stays bare.
        const float hairline =
            0.695f + 0.075f * SmoothStep(-0.075f, -0.015f, p.z) + 0.2f * SmoothStep(0.035f, 0.1f, p.z);
        return std::max(hairline - p.y, p.y - BandY(p) - 0.02f);
    };
    const Form top{{{0.815f, 0.114f, 0.126f, 0, 2.3f},
                    {0.860f, 0.124f, 0.135f, -0.002f, 2.4f},
                    {0.915f, 0.126f, 0.136f, -0.004f, 2.5f},
                    {0.952f, 0.098f, 0.108f, -0.006f, 2.5f},
                    {0.965f, 0, 0, -0.006f}},
                   2};
    // Slants the rim by the same 0.2 * z as BandY, so it stays behind the headband all round. The
    // slant fades with height, to about a fifth at the crown.
    Shape hair =
        top.Skin(24).Warp([](Vec3 p) { return p + kUp * (0.2f * p.z * InverseLerp(1, 0.83f, p.y)); });
    hair.Paint([](Vec3 p) { return kHair.Shaded(Lerp(1, 1.5f, InverseLerp(0.86f, 0.97f, p.y))); });
    return hair.Add(Cut(Inflate(Skull().Skin(24), [](Vec3) { return 0.003f; }), cropped).Paint(kHair))
        .Tint(0);
}

Shape Eyes() {
    const Vec3 at = Skull().Front(kEyeX, kEyeY);
    // The layers are stacked by how far forward they reach: 0.007 for the dark rim, then 0.010,
    // 0.012 and 0.013 for the glint. A change of depth or offset must keep that order, or one
    // layer hides the next.
    Shape eye = Bead({0, 0.002f, -0.002f}, {0.0265f, 0.0275f, 0.009f}, kHair, 12);
    eye.Add(Bead({}, {0.025f, 0.025f, 0.010f}, kWhiteTrim, 12));
    eye.Add(Bead({-0.003f, 0, 0.006f}, {0.0145f, 0.017f, 0.006f}, Rgb(0x24140e)));
    eye.Add(Bead({0.002f, 0.007f, 0.011f}, {0.0045f, 0.0045f, 0.002f}, kWhiteTrim, 6));
    return eye.Turn(17, kUp).Move(at - kForward * 0.001f).MirrorX();
}

Shape Brows() {
    const auto at = [](float x, float y) { return Skull().Front(x, kEyeY + y) + kForward * 0.001f; };
    return Tube({at(0.021f, 0.037f), at(0.040f, 0.042f), at(0.061f, 0.041f), at(0.078f, 0.033f)}, 0.0072f, 6)
        .Paint(kHair)
        .Tint(0)
        .MirrorX();
}

Shape NoseAndEars() {
    const Color warm{1, 0.91f, 0.88f};
    const Vec3 tip = Skull().Front(0, 0.736f);
    Shape features = Bead(tip + Vec3{0.014f, -0.004f, -0.001f}, {0.013f, 0.011f, 0.012f}, warm, 8);
    features.Add(Bead({}, {0.013f, 0.031f, 0.022f}, warm).Turn(-22, kUp).Move({0.116f, 0.752f, -0.004f}));
    // Mirrored before the tip of the nose is added, since that lies on the centre line and needs
    // no second copy.
    features.MirrorX();
    features.Add(Bead(tip + kForward * 0.004f, {0.017f, 0.016f, 0.02f}, warm));
    // Bead fixes its colour with Tint(0); this undoes it, so that nose and ears are recoloured
    // along with the skull.
    return features.Tint(1);
}

/// A grin. Its lower edge goes with the jaw, which is how the mouth opens.
Shape Mouth() {
    const auto band = [](float from, float to, Color color) {
        return Surface(8, 2,
                       [=](Vec2 uv) {
                           // Both edges meet at the corners, where `middle` is 0. In the centre
                           // the mouth runs from 0.699 down to 0.678, and the two bands share the
                           // edge at 0.42, so no gap opens between them.
                           const float across = 2 * uv.x - 1, middle = 1 - across * across;
                           const float upperLip = kMouthY + 0.010f - 0.008f * middle;
                           return Vec3{0.041f * across, upperLip - 0.021f * middle * Lerp(to, from, uv.y), 0};
                       })
            .Paint(color)
            .Tint(0);
    };
    return Skull().Wrap(band(0, 0.42f, kWhiteTrim).Add(band(0.42f, 1, kMouth)), 1, 0.0025f);
}

}  // namespace

Shape Head() {
    Shape head = Attach(Skull().Skin(24).ShadeByHeight(0.62f, 0.68f, 0.88f).Add(Mouth()), Bone::head);
    // The mouth must already be part of the head here to move with the jaw. The share starts at
    // 0.697, so the lower edge at 0.678 takes more than half of it and the upper lip almost none.
    Share(head, Bone::jaw,
          [](Vec3 p) { return SmoothStep(kMouthY, kMouthY - 0.03f, p.y) * SmoothStep(-0.02f, 0.08f, p.z); });
    head.Add(Attach(Hair().Add(Eyes()).Add(NoseAndEars()), Bone::head));
    return head.Add(Attach(Brows(), Bone::brows));
}

Shape Headband() {
    // Heights are relative here; the warp lifts them onto BandY. The cropped hair ends 0.02 above
    // that line, halfway up the band, which hides the cut.
    const Form band{{{0, 0.112f, 0.124f, 0, 2.3f},
                     {0.004f, 0.123f, 0.135f, 0, 2.3f},
                     {0.034f, 0.129f, 0.141f, -0.001f, 2.35f},
                     {0.040f, 0.116f, 0.128f, -0.001f, 2.35f}},
                    1};
    return Attach(band.Skin(24).Warp([](Vec3 p) { return p + kUp * BandY(p); }), Bone::head);
}

}  // namespace content::figure
