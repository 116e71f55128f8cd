/*
 * Models the courtside props in code, with the floor at height 0. Each function gathers painted
 * parts into one shape, mirroring or repeating those that recur, and returns it with a few plain
 * boxes and the slots on top. A named height ties a seat, table top or lid to its box and slot, so
 * change it there.
 */
#include "content/World.h"
#include "content/props/PropModels.h"

namespace content {

using namespace paint;

PropModel ChairModel() {
    constexpr float kSeat = 4.9f;
    Shape chair = Tube(RoundCorners({{-2.3f, 0, 2.6f},
                                     {-2.3f, 4.2f, 2},
                                     {-2.3f, 9.2f, 2.6f},
                                     {2.3f, 9.2f, 2.6f},
                                     {2.3f, 4.2f, 2},
                                     {2.3f, 0, 2.6f}},
                                    0.8f, 2),
                       0.26f, 6);
    chair.Add(
        Tube(RoundCorners({{2.3f, 0, -2.6f}, {2.3f, 4, -2}, {2.3f, 4, 2}}, 0.7f, 2), 0.26f, 6).MirrorX());
    // Add returns the chair, so this paints everything gathered so far. The feet, the seat and the
    // back bring their own colours and must come later, or they would turn to steel too.
    chair.Add(Rod({2.3f, 1.6f, -2.35f}, {2.3f, 1.6f, 2.35f}, 0.16f, 4).MirrorX()).Paint(kSteel);
    chair.Add(Block({0.7f, 0.45f, 0.7f}, {2.3f, 0, 2.58f}, kIron, 0).MirrorX().MirrorZ());
    chair.Add(Block({5.2f, 1, 4.9f}, {0, kSeat - 1, -0.25f}, kRed, 0.35f));

    // Built upright about its own middle, then tilted as one with its stars. These lie at 0.48,
    // just off the face at 0.9 / 2 = 0.45, so that they are not buried in it.
    Shape back = BevelledBox({5.2f, 3.1f, 0.9f}, 0.35f).Paint(kRed);
    back.Add(Polygon(Star(5, 1, 0.45f)).Move({0, 0, -0.48f}).Paint(kWhite).MirrorZ());
    chair.Add(back.Turn(7, kRight).Move({0, 8.05f, 2.35f}));
    return {chair,
            {Standing({5, kSeat, 5.4f}), Standing({5, 4.6f, 0.9f}, {0, kSeat, 2.35f})},
            {{0, kSeat, -0.75f}}};
}

PropModel RackModel() {
    constexpr float kEnd = 4.6f, kRailGap = 0.95f, kRailRadius = 0.2f, kTop = 10.2f;
    // Height of a ball's centre above the rails' axes when it rests on both: the centre is both
    // radii away from an axis and kRailGap to its side. Were the gap wider than the radii
    // together, the root would have no real value.
    const float cradle = std::sqrt(std::pow(world::kBallRadius + kRailRadius, 2.0f) - kRailGap * kRailGap);

    PropModel rack{.slots = {{0, kTop - 0.2f, 0}}};
    rack.shape = Tube(RoundCorners({{kEnd, 1.2f, -2.1f},
                                    {kEnd, kTop - 0.3f, -1.3f},
                                    {kEnd, kTop - 0.3f, 1.3f},
                                    {kEnd, 1.2f, 2.1f}},
                                   1, 3),
                      0.3f, 6)
                     .Paint(kTeal);
    rack.shape.Add(Block({0.8f, 0.6f, 5.2f}, {kEnd, 1, 0}, kNavy));
    rack.shape.Add(Cylinder(0.6f, 0.5f, 8).Turn(90, kRight).Move({kEnd, 0.6f, 2.1f}).Paint(kIron).MirrorZ());
    for (const float height : {3.3f, 7.5f}) {
        rack.shape.Add(Beam({kEnd, height, -1.75f}, {kEnd, height, 1.75f}, {0.4f, 0.4f}).Paint(kTeal));
        rack.shape.Add(
            Rod({0, height, kRailGap}, {kEnd, height, kRailGap}, kRailRadius, 5).Paint(kSteel).MirrorZ());
        for (const float z : {-kRailGap, kRailGap})
            rack.rounds.push_back({{0, height, z}, kRailRadius, 2 * kEnd, kRight});
        for (const float x : {-2.8f, 0.0f, 2.8f}) rack.partPlaces.push_back({x, height + cradle, 0});
    }
    // Doubles only the drawn shape, whose rails were made from the middle to one end. The rounds
    // already span both halves with their length of 2 * 4.6 = 9.2, and the boxes are listed for
    // each end.
    rack.shape.MirrorX();
    for (const float x : {-kEnd, kEnd}) rack.boxes.push_back(Standing({0.7f, kTop, 4.6f}, {x, 0, 0}));
    rack.part = Sphere(world::kBallRadius, 12).Paint(kOrange);
    return rack;
}

PropModel TableModel() {
    constexpr float kTop = 7.8f;
    Shape banner = Block({19, 3.2f, 0.3f}, {0, 3.7f, -3.3f}, kBlue, 0);
    banner.Add(Block({19, 0.5f, 0.36f}, {0, 3.3f, -3.3f}, kYellow, 0));
    banner.Add(Polygon(Star(5, 1.3f, 0.58f)).Move({0, 5.2f, -3.5f}).Paint(kYellow));
    banner.Add(
        Polygon(Star(5, 0.8f, 0.36f)).Move({3.4f, 5.2f, -3.5f}).Repeat(2, {3, 0, 0}).Paint(kWhite).MirrorX());

    Shape table = banner.MirrorZ();
    table.Add(Block({22.4f, 0.7f, 8.2f}, {0, kTop - 0.9f, 0}, kNavy, 0.25f));
    table.Add(Block({21.8f, 0.4f, 7.6f}, {0, kTop - 0.4f, 0}, kWhite));
    table.Add(Block({0.3f, 1.6f, 6}, {10, 5.3f, 0}, kBlue, 0).MirrorX());
    Shape leg = Block({1, 6.5f, 1}, {10, 0.5f, 3.2f}, kSteel, 0);
    table.Add(leg.Add(Block({1.3f, 0.6f, 1.3f}, {10, 0, 3.2f}, kIron, 0)).MirrorX().MirrorZ());
    // The upper box reaches from 3.4 to 7.8 and the end boxes from 0 to 3.4, which leaves the room
    // between them open. The slots sit in the middle of four equal parts, 22 / 4 = 5.5 wide.
    return {table,
            {Standing({22, 4.4f, 7.6f}, {0, kTop - 4.4f, 0}), Standing({1.2f, 3.4f, 7.6f}, {-10, 0, 0}),
             Standing({1.2f, 3.4f, 7.6f}, {10, 0, 0})},
            {{-8.25f, kTop, 0}, {-2.75f, kTop, 0}, {2.75f, kTop, 0}, {8.25f, kTop, 0}}};
}

PropModel TrashCanModel() {
    constexpr Color kZinc = Rgb(0xa4b6d2);
    constexpr float kLid = 8.2f;
    Shape can = Lathe({{0, 0}, {2.35f, 0}, {2.35f, 0.6f}, {2.15f, 0.7f}, {2.55f, 7.2f}}, 14).Paint(kZinc);
    can.Add(
        Beam({0, 1.4f, 2.17f}, {0, 6.1f, 2.46f}, {0.42f, 0.3f}).Paint(kZinc.Shaded(0.8f)).RepeatAround(10));
    can.Add(Lathe({{0, 7.1f}, {2.85f, 7.1f}, {2.85f, 7.7f}, {1.7f, kLid}, {0, kLid}}, 14)
                .Paint(kZinc.Shaded(0.95f)));
    can.Add(
        Tube({{-0.9f, 8.1f, 0}, {-0.7f, 8.8f, 0}, {0.7f, 8.8f, 0}, {0.9f, 8.1f, 0}}, 0.19f, 4).Paint(kIron));
    can.Add(
        Tube({{2.4f, 6.4f, -0.7f}, {2.85f, 5.6f, -0.6f}, {2.85f, 5.6f, 0.6f}, {2.4f, 6.4f, 0.7f}}, 0.15f, 4)
            .Paint(kIron)
            .MirrorX());
    return {can, {Standing({4.4f, kLid, 4.4f})}, {{0, kLid, 0}}};
}

PropModel RecycleCanModel() {
    constexpr float kLid = 8.8f;
    // Narrows the bin toward the floor: a half width of 2.5 shrinks to 2.05 at height 0 and is
    // whole at 8. The height is left out of the scaling and put back unchanged.
    const auto taper = [](Vec3 p) { return Vec3{p.x, 0, p.z} * Lerp(0.82f, 1, p.y / 8) + kUp * p.y; };
    Shape bin = Block({5, 8, 5}, {}, kGreen, 0.4f).Warp(taper);
    bin.Add(Block({5.5f, 0.9f, 5.6f}, {0, kLid - 0.9f, 0}, kGreen.Shaded(0.72f), 0.3f));
    bin.Add(Rod({-1.8f, 7.9f, 3.1f}, {1.8f, 7.9f, 3.1f}, 0.25f, 5).Paint(kIron));
    bin.Add(Cylinder(1, 0.6f, 10).Turn(90, kForward).Move({2.45f, 1, 1.9f}).Paint(kIron).MirrorX());

    Shape arrows = Polygon({{-1.1f, -0.22f},
                            {0.2f, -0.22f},
                            {0.2f, -0.55f},
                            {1.05f, 0},
                            {0.2f, 0.55f},
                            {0.2f, 0.22f},
                            {-0.85f, 0.22f}})
                       .Move({0, -0.95f, 0})
                       .RepeatAround(3, kForward);
    // Tilted with the tapered wall, which leans 0.45 over 8, about 3.2 degrees. At height 4.7 the
    // wall is 2.31 from the middle, so 2.38 keeps the arrows just outside it.
    bin.Add(arrows.Turn(-3.2f, kRight).Move({0, 4.7f, -2.38f}).Paint(kWhite).RepeatAround(4));
    return {bin, {Standing({4.8f, kLid, 4.8f})}, {{0, kLid, 0}}};
}

}  // namespace content
