/*
 * Builds the arms with hands, and the wristbands, as shapes tied to bones. Most pieces are
 * modelled hanging around x = 0, moved out to the right arm and weighted by height from the
 * shoulder down, and BothSides then adds the left copy. Skin and wristband go through the same
 * Rig, so they bend alike. Parts that follow a single bone are attached on their own and added
 * afterwards.
 */
#include "content/athlete/model/Figure.h"
#include "engine/modelling/Primitives.h"

namespace content::figure {

using namespace sculpt;

namespace {

constexpr int kSides = 12;

Vec3 OnRightArm() {
    return {RestPosition(Bone::rightArm).x, 0, 0};
}

/// From the wrist up to a round deltoid, which turns in place about the shoulder joint.
Shape Arm() {
    const Form arm{{{-0.125f, 0.026f, 0.034f},
                    {-0.080f, 0.029f, 0.036f},
                    {0.010f, 0.041f, 0.046f},
                    {0.095f, 0.052f, 0.055f, 0.002f},
                    {0.170f, 0.046f, 0.048f, -0.002f},
                    {0.225f, 0.051f, 0.057f},
                    {0.300f, 0.058f, 0.070f, 0.003f},
                    {0.375f, 0.060f, 0.066f},
                    {0.435f, 0.072f, 0.077f},
                    {0.494f, 0.072f, 0.078f},
                    {0.534f, 0.047f, 0.052f},
                    {0.548f, 0, 0}},
                   2};
    return arm.Skin(kSides);
}

// Hangs from its root at y = 0 down to -length, with 0.02 above to sink into the palm. Sections
// must rise, so length has to exceed 0.04, where 0.016 - length meets -0.6 * length.
Shape Finger(float length, float radius) {
    return Form{{{-length, 0, 0},
                 {0.005f - length, radius * 0.7f, radius * 0.7f},
                 {0.016f - length, radius * 0.92f, radius * 0.92f},
                 {-0.6f * length, radius, radius},
                 {-0.35f * length, radius, radius},
                 {0, radius * 1.1f, radius * 1.1f},
                 {0.02f, radius * 0.9f, radius}},
                1}
        .Skin(6);
}

Shape Hand() {
    const float knuckles = RestPosition(Bone::rightFingers).y;
    const Form palm{{{knuckles - 0.012f, 0, 0.03f},
                     {knuckles - 0.004f, 0.017f, 0.053f, 0, 3},
                     {knuckles + 0.035f, 0.022f, 0.056f, 0, 2.8f},
                     {knuckles + 0.075f, 0.026f, 0.048f, 0, 2.3f},
                     {knuckles + 0.115f, 0.025f, 0.033f}},
                    1};
    Shape hand = palm.Skin(kSides);
    for (const auto& [z, length] :
         {std::pair{0.039f, 0.098f}, {0.013f, 0.106f}, {-0.013f, 0.098f}, {-0.039f, 0.08f}}) {
        // Turning before moving pivots each finger about its own root. The outer ones lean by
        // about 7.4 degrees and the inner by 2.5, opposite ways on either side of z = 0.
        hand.Add(Finger(length, 0.0132f).Turn(-190 * z, kRight).Move({0, knuckles, z}));
    }
    return hand;
}

Shape Thumb() {
    const Vec3 root{-0.008f, RestPosition(Bone::rightHand).y - 0.04f, 0.03f};
    return Finger(0.092f, 0.016f).Turn(Euler(-42, 0, -14)).Move(root);
}

Shape Rig(Shape shape) {
    shape = Attach(shape.Move(OnRightArm()), Bone::rightArm);
    const auto bend = [&](Bone bone, float reach) {
        Joint(shape, bone, RestPosition(bone).y + reach, RestPosition(bone).y - reach);
    };
    // Bends run from the elbow outward, because each takes over all the weight below its zone; in
    // reverse order the forearm would claim the fingers back.
    bend(Bone::rightForeArm, 0.045f);
    // The hand's twist is spread along the forearm, so that the wrist keeps its girth.
    Share(shape, Bone::rightHand, [](Vec3 p) { return 0.2f * SmoothStep(0.02f, -0.09f, p.y); });
    bend(Bone::rightHand, 0.028f);
    bend(Bone::rightFingers, 0.018f);
    bend(Bone::rightFingerTips, 0.014f);
    return shape;
}

}  // namespace

Shape Arms() {
    // Fills the dip between the jersey's strap and the deltoid.
    const Shape shoulder = Sphere(1, kSides).Scale({0.075f, 0.062f, 0.066f}).Move({0.192f, 0.489f, -0.005f});
    // The thumb stays out of Rig, which weights by height alone, so that it follows the hand as
    // one piece. The shoulder filler is already placed in body space and needs no move.
    return BothSides(Rig(Arm().Add(Hand()))
                         .Add(Attach(Thumb().Move(OnRightArm()), Bone::rightHand))
                         .Add(Attach(shoulder, Bone::rightShoulder)));
}

Shape Wristbands() {
    // The end sections are a little narrower than the arm there, 0.028 against about 0.029 at the
    // bottom, so the edges sink into the skin.
    const Form band{{{-0.082f, 0.028f, 0.035f},
                     {-0.078f, 0.038f, 0.044f},
                     {-0.050f, 0.041f, 0.047f},
                     {-0.022f, 0.045f, 0.050f},
                     {-0.018f, 0.035f, 0.041f}},
                    1};
    return BothSides(Rig(band.Skin(kSides)));
}

}  // namespace content::figure
