/*
 * Builds the legs and what is worn on them: shorts, socks and shoes. Each limb piece is modelled
 * around x = 0 for the right leg, and Rig moves it into place, weights it from hip to toes by
 * fixed heights and mirrors it. Because these heights are shared, skin and clothing bend together.
 * The seat of the shorts spans both legs, so it is weighted separately and added after the
 * mirroring.
 */
#include "content/athlete/model/Figure.h"
#include "engine/modelling/Primitives.h"

namespace content::figure {

using namespace sculpt;

namespace {

constexpr int kSides = 14;
constexpr float kSockTop = -0.69f;

Shape Leg() {
    const Form leg{{{-0.880f, 0.040f, 0.045f},
                    {-0.800f, 0.041f, 0.046f, -0.002f},
                    {-0.700f, 0.056f, 0.061f, -0.010f},
                    {-0.610f, 0.066f, 0.073f, -0.014f},
                    {-0.535f, 0.058f, 0.061f, -0.003f},
                    {-0.480f, 0.062f, 0.067f, 0.006f},
                    {-0.420f, 0.069f, 0.073f, 0.005f},
                    {-0.330f, 0.083f, 0.088f, 0.005f}},
                   2};
    return leg.Skin(kSides);
}

/// Takes a piece made around x = 0 to the right leg, and gives both legs.
Shape Rig(Shape shape) {
    shape = Attach(shape.Move({RestPosition(Bone::rightUpLeg).x, 0, 0}), Bone::hips);
    Joint(shape, Bone::rightUpLeg, 0.06f, -0.16f);
    Joint(shape, Bone::rightLeg, -0.425f, -0.535f);
    Joint(shape, Bone::rightFoot, -0.82f, -0.91f);
    // The height test is what keeps this to the foot: the front of the shorts reaches z = 0.126,
    // which would otherwise count as toes.
    Share(shape, Bone::rightToes, [](Vec3 p) { return p.y < -0.9f ? SmoothStep(0.11f, 0.17f, p.z) : 0; });
    return BothSides(shape);
}

/// Runs down the outside of whatever it is applied to, beyond `fromX`.
Region SideStripe(float fromX) {
    // The larger of two depths is below 0 only where both are, so this is the strip |z| < 0.026
    // limited to x > fromX. The outside is +x because pieces are made for the right leg.
    return [=](Vec3 p) { return std::max(std::abs(p.z) - 0.026f, fromX - p.x); };
}

Shape ShortsLeg() {
    // The first section lies above the second on purpose: the cloth starts inside the thigh, at
    // 0.070 against a leg of about 0.077, runs down and folds back up around the hem. Heights
    // therefore do not rise steadily, which Front and Wrap rely on.
    const Form leg{{{-0.370f, 0.070f, 0.076f, 0.005f},
                    {-0.405f, 0.100f, 0.112f, 0.004f},
                    {-0.395f, 0.104f, 0.116f, 0.004f},
                    {-0.300f, 0.106f, 0.120f, 0.004f},
                    {-0.190f, 0.107f, 0.124f, 0.002f},
                    {-0.090f, 0.102f, 0.126f, -0.004f},
                    {-0.010f, 0.092f, 0.118f, -0.005f, 2.2f},
                    {0.066f, 0.070f, 0.096f}},
                   2};
    // Toward the waist each leg leans into the seat, so that the hips are one smooth form.
    Shape cloth = leg.Skin(20).Warp([](Vec3 p) { return p - kRight * (0.012f * SmoothStep(-0.2f, 0, p.y)); });
    cloth = Trim(cloth, SideStripe(0), kDarkTrim);
    // Trimmed after the stripe, so the hem's white runs over it.
    return Trim(cloth, Between(-1, -0.372f), kWhiteTrim);
}

Shape Seat() {
    const Form seat{{{-0.175f, 0.05f, 0},
                     {-0.160f, 0.110f, 0.075f, -0.004f},
                     {-0.060f, 0.150f, 0.106f, -0.005f, 2.5f},
                     {0.020f, 0.172f, 0.118f, -0.003f, 2.5f},
                     {0.070f, 0.168f, 0.118f, 0, 2.4f},
                     {0.100f, 0.166f, 0.118f, 0.002f, 2.4f},
                     {0.106f, 0.140f, 0.098f, 0.002f, 2.4f}},
                    2};
    Shape cloth = Trim(seat.Skin(20), Between(0.066f, 1), kDarkTrim);
    cloth = Attach(cloth, Bone::hips);
    Joint(cloth, Bone::spine, 0.06f, 0.20f);
    // The lower seat goes along with the thighs, half with each in the middle.
    const auto low = [](Vec3 p) { return SmoothStep(0.06f, -0.16f, p.y); };
    const auto right = [=](Vec3 p) { return low(p) * SmoothStep(-0.08f, 0.08f, p.x); };
    // The left share is enlarged beforehand because handing over the right share scales it by 1 -
    // right. With low = 0.5 at x = 0, right is 0.25 and left takes 1/3, which shrinks to 0.25 and
    // leaves 0.5 on the hips. The floor of 1e-4 prevents a division by zero where right reaches 1.
    Share(cloth, Bone::leftUpLeg,
          [=](Vec3 p) { return (low(p) - right(p)) / std::max(1 - right(p), 1e-4f); });
    Share(cloth, Bone::rightUpLeg, right);
    return cloth;
}

}  // namespace

Shape Legs() {
    // The skin runs on 0.02 below the sock's top edge, so no gap shows between the two.
    return Rig(Cut(Leg(), Between(kSockTop - 0.02f, 0)).ShadeByHeight(-0.39f, -0.46f, 0.75f));
}

Shape Shorts() {
    return Rig(ShortsLeg()).Add(Seat());
}

Shape Socks() {
    const Shape sock = Cut(Inflate(Leg(), [](Vec3) { return 0.004f; }), Between(-1, kSockTop));
    const Region below = Between(-1, kSockTop - 0.04f);
    const Shape cuff = Cut(sock, [&](Vec3 p) { return -below(p); });
    // The cuff covers -0.73 to -0.69. Its lower half becomes the dark ring, and the upper half
    // stays white to take the outfit's colour.
    return Rig(Trim(cuff, Between(-1, kSockTop - 0.02f), kDarkTrim).Add(Cut(sock, below)));
}

Shape Shoes() {
    const Form highTop{{{-1.000f, 0, 0.1f, 0.07f},
                        {-1.000f, 0.060f, 0.158f, 0.07f, 2.7f},
                        {-0.985f, 0.067f, 0.166f, 0.07f, 2.7f},
                        {-0.962f, 0.065f, 0.162f, 0.069f, 2.7f},
                        {-0.935f, 0.062f, 0.148f, 0.060f, 2.6f},
                        {-0.912f, 0.058f, 0.110f, 0.030f, 2.4f},
                        {-0.880f, 0.055f, 0.082f, 0.012f, 2.2f},
                        {-0.840f, 0.056f, 0.070f, 0.004f},
                        {-0.815f, 0.058f, 0.069f, 0.002f},
                        {-0.808f, 0.042f, 0.048f}},
                       1};
    // The lower bound is -2 because a vertex exactly on a border counts as outside: with -1, the
    // bottom of the sole at y = -1 would be left out. The dark sole comes second and overrides the
    // white in its lowest part.
    Shape shoe = Trim(highTop.Skin(20), Between(-2, -0.963f), kWhiteTrim);
    shoe = Trim(shoe, Between(-2, -0.992f), kDarkTrim);
    shoe = Trim(shoe, Between(-0.832f, 0), kDarkTrim);
    for (const float y : {-0.916f, -0.900f, -0.879f, -0.855f}) {
        shoe.Add(Tube({highTop.Front(-0.028f, y), highTop.Front(0, y), highTop.Front(0.028f, y)}, 0.0055f, 4)
                     .Paint(kWhiteTrim)
                     .Tint(0));
    }
    return Rig(shoe);
}

}  // namespace content::figure
