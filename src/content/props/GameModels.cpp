/*
 * Shapes and paints the meshes of the bowling pin, the croquet pieces and the bell game, and pairs
 * each with what its physics needs. Models stand on height 0, because the factory takes half the
 * mesh's top as the prop's origin. It makes a model once per type and shares it, turns the boxes
 * into solids, and stacks other props on the slots. Rounds and loose parts count only where the
 * type's recipe reads them.
 */
#include "content/props/PropModels.h"

namespace content {

using namespace paint;

PropModel BowlingPinModel() {
    Shape pin = Lathe({{0, 0},
                       {1.1f, 0},
                       {1.65f, 1.5f},
                       {1.95f, 3.2f},
                       {1.85f, 4.7f},
                       {1.3f, 6.3f},
                       {0.9f, 7.3f},
                       {0.78f, 7.85f},
                       {0.74f, 8.3f},
                       {0.78f, 8.85f},
                       {1.08f, 10.3f},
                       {1.04f, 11.1f},
                       {0.62f, 11.8f},
                       {0, 12}},
                      12);
    // Two red rings, from 7.3 to 7.85 and from 8.3 to 8.85. These are heights of the profile
    // above, so the colour changes exactly at mesh edges; move one and the other must follow.
    pin.PaintFaces([](Vec3 p) { return std::abs(std::abs(p.y - 8.075f) - 0.5f) < 0.275f ? kRed : kWhite; });
    // The low box gives the pin a flat foot to stand on, while the two capsules let it roll once
    // it is down.
    return {pin,
            {Standing({2.1f, 1.2f, 2.1f})},
            {{0, 11.7f, 0}},
            {{{0, 3.6f, 0}, 1.9f, 5.4f}, {{0, 9, 0}, 1.05f, 6}}};
}

PropModel CroquetBallModel() {
    constexpr float kRadius = 3.7f;
    Shape ball = Sphere(kRadius, 20).PaintFaces([](Vec3 p) {
        // 0 at the equator and 1 at the poles. This holds only because the ball is painted before
        // it is lifted off its centre.
        const float latitude = std::abs(p.y) / kRadius;
        return latitude < 0.3f || latitude > 0.93f ? kWhite : kBlue;
    });
    ball.Move(kUp * kRadius);
    return {ball, {}, {{0, 2 * kRadius - 0.2f, 0}}, {{kUp * kRadius, kRadius}}};
}

PropModel CroquetHoopModel() {
    constexpr float kLeg = 7, kBar = 14, kThickness = 0.7f;
    Shape hoop =
        Tube(RoundCorners({{-kLeg, 0.5f, 0}, {-kLeg, kBar, 0}, {kLeg, kBar, 0}, {kLeg, 0.5f, 0}}, 3.6f, 5),
             kThickness, 8)
            .Paint(kWhite);
    hoop.Add(Rod({-2.6f, kBar, 0}, {2.6f, kBar, 0}, kThickness + 0.1f).Paint(kRed));
    // Bands at heights 3.4 and 6.8 on one leg, mirrored to the other. They are 0.1 thicker than
    // the tube, so they cover it.
    hoop.Add(Cylinder(kThickness + 0.1f, 1.2f, 8)
                 .Move({kLeg, 3.4f, 0})
                 .Repeat(2, {0, 3.4f, 0})
                 .Paint(kRed)
                 .MirrorX());
    hoop.Add(Block({2.6f, 1, 6}, {kLeg, 0, 0}, kGreen, 0.35f).MirrorX());

    PropModel model{
        hoop, {Standing({2 * kLeg, 1.4f, 1.4f}, {0, kBar - 0.7f, 0})}, {{0, kBar + kThickness, 0}}};
    // Separate boxes for legs and feet keep the opening free for a ball. `CroquetHoop` also makes
    // a wider trigger from every box in this list.
    for (const float x : {-kLeg, kLeg}) {
        model.boxes.push_back(Standing({1.4f, kBar - 1, 1.4f}, {x, 0.5f, 0}));
        model.boxes.push_back(Standing({2.6f, 1, 6}, {x, 0, 0}));
    }
    return model;
}

PropModel CroquetGoalModel() {
    constexpr float kBand = 1.9f, kTop = 17.4f;
    Shape peg = Lathe({{0, 0}, {3.2f, 0}, {3.2f, 0.7f}, {1.3f, 1.5f}, {0, 1.5f}}, 14).Paint(kGreen);
    peg.Add(Cylinder(0.8f, 14, 10).Move({0, 8.4f, 0}).Paint(kWhite));
    float height = 3.4f;
    // The bands are centred at 3.4, 5.7, 8 and 10.3, which leaves 0.4 of white pole between them.
    for (const Color color : {kYellow, kIron, kRed, kBlue}) {
        peg.Add(Cylinder(0.88f, kBand, 10).Move({0, height, 0}).Paint(color));
        height += kBand + 0.4f;
    }
    peg.Add(Extrude({{0, -1.5f}, {3.6f, 0}, {0, 1.5f}}, 0.2f).Move({0.6f, 13.4f, 0}).Paint(kOrange));
    peg.Add(Sphere(1.25f, 10).Move({0, kTop - 1.25f, 0}).Paint(kYellow));
    return {peg, {Standing({5, 1.2f, 5})}, {{0, kTop - 0.2f, 0}}, {{{0, 9.2f, 0}, 0.9f, 16}}};
}

PropModel BellGameModel() {
    constexpr float kTower = 4, kPad = 3.2f, kStep = 3.9f;
    Shape game = Block({11, 2, 13}, {}, kNavy, 0.4f);
    game.Add(Cylinder(3.6f, 0.5f, 16).Move({0, 2.2f, -2.2f}).Paint(kYellow));
    game.Add(Cylinder(2.9f, 1.2f, 16, 0.4f).Move({0, kPad - 0.6f, -2.2f}).Paint(kRed));
    game.Add(Polygon(Star(5, 1.9f, 0.85f)).Turn(90, kRight).Move({0, kPad + 0.04f, -2.2f}).Paint(kWhite));

    game.Add(Block({5.6f, 27, 1.2f}, {0, 2, kTower}, kWhite, 0.3f));
    float height = 3.6f;
    // Six panels from 3.6 up to 26.6, each with a bulb on either side, so they end below the
    // tower's top at 29.
    for (const Color color : {kBlue, kTeal, kGreen, kYellow, kOrange, kRed}) {
        game.Add(Block({4.2f, kStep - 0.4f, 1.4f}, {0, height, kTower}, color, 0));
        game.Add(Sphere(0.5f, 5).Move({3, height + 1.7f, kTower}).Paint(kYellow).MirrorX());
        height += kStep;
    }
    game.Add(Rod({0, 2, kTower - 1.3f}, {0, 29, kTower - 1.3f}, 0.16f, 4).Paint(kSteel));
    game.Add(Extrude(Star(10, 5.4f, 4.2f), 1).Move({0, 31.6f, kTower + 0.3f}).Paint(kRed));
    game.Add(Lathe({{0, 0.4f}, {2.9f, 0}, {2.9f, 0.5f}, {2.1f, 1.4f}, {1.7f, 3.4f}, {1, 4.3f}, {0, 4.7f}}, 12)
                 .Move({0, 29.2f, kTower - 0.6f})
                 .Paint(kYellow));
    // `BellGame` puts its hit trigger at the first slot, so that must stay the pad. The iron
    // weight is a part of its own because it has to move: its place is the low end of the rail,
    // from which the ring's travel is measured.
    return {game,
            {Standing({11, 2.8f, 13}), Standing({5.6f, 33, 1.4f}, {0, 2.8f, kTower})},
            {{0, kPad, -2.2f}},
            {},
            Cylinder(1.1f, 1.6f, 10, 0.3f).Paint(kIron),
            {{0, 4.6f, kTower - 1.3f}}};
}

}  // namespace content
