/*
 * Builds the park's furniture, signs, shack and trees as painted meshes, each returned with its
 * solid boxes and the places where other props can stand. Shape calls change the shape they are
 * called on and return it, so their order matters: paint, mirror or turn affects what has been
 * added so far and nothing added later. Heights count from the floor at 0, and the front faces -z.
 * The boxes are coarser than the meshes, so thin or overhanging details have no solid.
 */
#include "content/props/PropModels.h"

namespace content {
namespace {

using namespace paint;

constexpr Color kParkGreen = Rgb(0x2b9478);
constexpr Color kStone = Rgb(0xb9b6b4);

/// A leafy ball that is darker underneath.
Shape Foliage(float radius, Vec3 centre, Color color) {
    // Shaded before it is moved, so that the heights count from the ball's own centre and its
    // underside is dark wherever it hangs.
    return Sphere(radius, 10).Paint(color).ShadeByHeight(-radius, radius * 0.6f, 0.6f).Move(centre);
}

/// A trunk on a grassy mound, which lets a tree stand anywhere.
Shape Trunk(float height) {
    // The trunk's open lower end starts at 0.6, hidden inside the mound, which is about 1.1 high
    // at that radius.
    Shape trunk = Lathe({{2.6f, 0.6f}, {1.6f, 2.6f}, {1.2f, height}}, 8).Paint(kBark);
    return trunk.Add(Lathe({{0, 0}, {4.6f, 0}, {4, 0.9f}, {0, 1.4f}}, 10).Paint(kGreen.Shaded(0.85f)));
}

}  // namespace

PropModel LampModel() {
    constexpr float kTop = 32.5f;
    Shape lamp = Lathe({{0, 0},
                        {2.4f, 0},
                        {2.4f, 0.9f},
                        {1.3f, 1.7f},
                        {1, 6},
                        {1.25f, 6.4f},
                        {0.6f, 7.4f},
                        {0.45f, 23.5f},
                        {0.9f, 24},
                        {0.5f, 24.6f},
                        {1.7f, 25.6f},
                        {0, 25.6f}},
                       8);
    lamp.Add(Rod({-2.4f, 22, 0}, {2.4f, 22, 0}, 0.25f, 5)).Add(Sphere(0.5f, 6).Move({2.4f, 22, 0}).MirrorX());
    lamp.Add(Lathe({{0, 29.6f}, {3, 29.6f}, {0.8f, 31.6f}, {0.6f, kTop}, {0, kTop}}, 6).Facet());
    // The paint goes over the whole lamp so far, not just these bars. The glass is added
    // afterwards to keep its own colour, 0.05 inside the bars.
    lamp.Add(Rod({1.45f, 25.6f, 0}, {2.3f, 29.6f, 0}, 0.17f, 4).RepeatAround(6)).Paint(kParkGreen);
    lamp.Add(Lathe({{1.4f, 25.6f}, {2.25f, 29.6f}}, 6).Paint(Rgb(0xfff0a0).Shaded(1.4f)));
    // The boxes meet at 3 and 26, so the lamp is solid from its foot up to 31.
    return {
        lamp,
        {Standing({4.4f, 3, 4.4f}), Standing({1.1f, 23, 1.1f}, {0, 3, 0}), Standing({3, 5, 3}, {0, 26, 0})},
        {{0, kTop, 0}}};
}

PropModel BenchModel() {
    constexpr float kSeat = 4.8f;
    Shape bench = Tube(RoundCorners({{8, 0, -2.7f}, {8, 6.8f, -2.5f}, {8, 6.8f, 2.6f}}, 1.3f), 0.36f, 6);
    bench.Add(Tube({{8, 0, 3.1f}, {8, 4.2f, 2.3f}, {8, 9.4f, 3.2f}}, 0.36f, 6));
    // Paints and mirrors the one end frame built so far. The planks come later, or they would turn
    // green and be doubled.
    bench.Add(Beam({8, 4, -2.5f}, {8, 4, 2.3f}, {0.6f, 0.6f})).Paint(kParkGreen).MirrorX();
    bench.Add(Block({18, 0.55f, 1.45f}, {0, kSeat - 0.55f, -2.1f}, kWood).Repeat(3, {0, 0, 1.7f}));
    // Both planks are tilted about the lower one's foot and only then moved into place, so they
    // lean back as one.
    bench.Add(
        Block({18, 1.6f, 0.5f}, {}, kWood).Repeat(2, {0, 1.95f, 0}).Turn(10, kRight).Move({0, 6.1f, 2.1f}));
    return {bench,
            {Standing({17, kSeat, 6}), Standing({17, 4.6f, 1}, {0, kSeat, 2.6f})},
            {{-5.4f, kSeat, -0.9f}, {0, kSeat, -0.9f}, {5.4f, kSeat, -0.9f}}};
}

PropModel GrillModel() {
    constexpr float kRim = 8, kLidHeight = 2.6f;
    Shape grill = Lathe({{0, 5}, {1.8f, 5.3f}, {3.1f, 6.4f}, {3.6f, kRim}}, 14).Paint(kRed);
    grill.Add(Disc(3.55f, 14).Turn(90, kRight).Move({0, kRim - 0.1f, 0}).Paint(kIron));
    grill.Add(Capsule(0.4f, 3, 5)
                  .Turn(90, kRight)
                  .Move({-1.2f, kRim + 0.2f, 0})
                  .Repeat(3, {1.2f, 0, 0})
                  .Paint(kBark));
    // A third of a turn either way takes the foot at z -3.3 to about x 2.86 and -2.86, z 1.65,
    // which is where the two wheels go.
    grill.Add(Rod({0, 5.8f, -1.8f}, {0, 0, -3.3f}, 0.25f, 5).Paint(kSteel).RepeatAround(3));
    grill.Add(Cylinder(2.5f, 0.2f, 8).Move({0, 2.2f, 0}).Paint(kIron));
    grill.Add(Cylinder(1.1f, 0.5f, 10).Turn(90, kForward).Move({2.9f, 1.1f, 1.55f}).Paint(kIron).MirrorX());
    // A shelf with sauces on either side. They reach above the lid, so what stands on that touches the grill.
    grill.Add(Block({2.8f, 0.4f, 3.6f}, {4.9f, kRim - 0.5f, 0}, kWood, 0).MirrorX());
    Shape bottle = Lathe({{0.55f, 0}, {0.55f, 2}, {0.2f, 2.4f}, {0, 3.3f}}, 6);
    // A copy, because `Move` would shift the bottle that the next line still needs.
    grill.Add(Shape(bottle).Move({5.2f, kRim - 0.1f, 0.6f}).Paint(kYellow));
    grill.Add(bottle.Move({-5.2f, kRim - 0.1f, 0.6f}).Paint(kRed));

    Shape lid =
        Lathe({{0, 0}, {3.7f, 0}, {3.7f, 0.3f}, {3, 1.6f}, {1.6f, 2.4f}, {0, kLidHeight}}, 14).Paint(kRed);
    lid.Add(Torus(3.7f, 0.16f, 14, 4).Move({0, 0.1f, 0}).Paint(kSteel));
    lid.Add(Tube({{-1, 2.3f, 0}, {-0.8f, 3.2f, 0}, {0.8f, 3.2f, 0}, {1, 2.3f, 0}}, 0.22f, 4).Paint(kIron));
    // The lid is a loose part, centred on its own origin to match the box that `Grill` gives it.
    // Placed at 8 + 1.3 = 9.3, it rests its underside on the rim, and its top at 10.6 is the slot.
    return {grill, {Standing({5.6f, kRim, 5.6f})},    {{0, kRim + kLidHeight, 0}},
            {},    lid.Move({0, -kLidHeight / 2, 0}), {{0, kRim + kLidHeight / 2, 0}}};
}

PropModel SignpostModel() {
    constexpr float kTop = 18;
    Shape post =
        Block({1.3f, kTop, 1.3f}, {}, kBark, 0.25f).Add(Block({4.6f, 1.4f, 4.6f}, {}, kStone, 0.45f));
    // An arrow around its own middle, pointing to +x. It is thicker than the post, which it
    // encloses, and its words lie 0.05 off both faces.
    const auto arrow = [](Color color) {
        Shape board = Extrude({{-3.6f, -1.2f}, {3.2f, -1.2f}, {4.8f, 0}, {3.2f, 1.2f}, {-3.6f, 1.2f}}, 1.6f);
        Shape words = Quad({3.6f, 0.55f}).Move({0.9f, 0, 0}).Add(Disc(0.55f, 8).Move({-2.2f, 0, 0}));
        return board.Paint(color).Add(words.Move({0, 0, -0.85f}).Paint(kWhite).MirrorZ());
    };
    post.Add(arrow(kOrange).Turn(5, kForward).Move({0, 15.6f, 0}));
    post.Add(arrow(kTeal).Turn(195, kUp).Move({0, 12.6f, 0}));
    // Tilted before it is turned, so that the tilt stays in the plane of the board.
    post.Add(arrow(kYellow).Turn(-4, kForward).Turn(-15, kUp).Move({0, 9.6f, 0}));
    return {post,
            {Standing({4.6f, 1.4f, 4.6f}), Standing({1.3f, 16, 1.3f}, {0, 1.4f, 0}),
             Standing({7, 3, 1}, {0, 13, 0})},
            {{0, kTop, 0}}};
}

PropModel WarningSignModel() {
    constexpr float kPlate = 15, kTop = 19.6f;
    Shape face = Polygon(RoundedRectangle({6, 6}, 0.7f, 2)).Turn(45, kForward).Paint(kYellow);
    // Each layer lies 0.05 in front of the last, so that they don't flicker through one another.
    face.Add(Disc(2.15f, 16).Move({0, 0, -0.05f}).Paint(kIron))
        .Add(Disc(1.9f, 16).Move({0, 0, -0.1f}).Paint(kOrange));
    Shape seams = Quad({4, 0.22f}).Add(Quad({0.22f, 4}));
    seams.Add(Polygon({{1.3f, 1.45f}, {0.75f, 0}, {1.3f, -1.45f}, {1.5f, -1.3f}, {0.98f, 0}, {1.5f, 1.3f}})
                  .MirrorX());
    face.Add(seams.Move({0, 0, -0.15f}).Paint(kIron)).Move({0, 0, -0.5f}).MirrorZ();

    // The face already has its own 45 degree turn and its seams are upright, so it must join after
    // the plate is turned. The pole and foot join after the lift, in heights from the floor.
    Shape sign = Extrude(RoundedRectangle({7, 7}, 1, 2), 0.9f).Turn(45, kForward).Paint(kIron).Add(face);
    sign.Move({0, kPlate, 0}).Add(Rod({0, 1, 0}, {0, 12, 0}, 0.38f).Paint(kSteel));
    sign.Add(Lathe({{0, 0}, {2.6f, 0}, {2.6f, 0.8f}, {1, 1.6f}, {0, 1.6f}}, 10).Paint(kStone));
    return {sign,
            {Standing({4.4f, 1.4f, 4.4f}), Standing({0.9f, 11, 0.9f}, {0, 1.4f, 0}),
             Standing({6, 6, 0.9f}, {0, 12, 0})},
            {{0, kTop - 0.3f, 0}}};
}

PropModel PicnicTableModel() {
    constexpr float kTop = 7.8f, kSeat = 4.4f;
    Shape table = Beam({6.5f, 0.3f, 5.6f}, {6.5f, 7.2f, 2}, {0.8f, 1.2f}).MirrorZ();
    table.Add(Box({0.7f, 1, 14.6f}).Move({7.2f, kSeat - 1.1f, 0})).Paint(kBark).MirrorX();
    // The planks end at 7.75, just under the cloth at 7.8.
    table.Add(Block({18, 0.65f, 1.85f}, {0, kTop - 0.7f, -3}, kWood).Repeat(4, {0, 0, 2}));
    table.Add(Block({18, 0.65f, 2.8f}, {0, kSeat - 0.65f, 6.4f}, kWood).MirrorZ());
    Shape cloth = Surface(6, 6, [](Vec2 uv) {
                      return Vec3{(uv - 0.5f) * 5.4f, 0};
                  }).PaintFaces([](Vec3 p) {
        // Gives 0 or 1 for alternate strips of 0.9, the size of one cell of the cloth, below zero
        // too. A face at (0.45, -0.45) gets 0 + 1 and so the halfway pink; 0 stays white and 2 is
        // full red. It reads x and y, so it must run before the cloth is laid flat.
        const auto odd = [](float at) { return static_cast<int>(std::floor(at / 0.9f)) & 1; };
        return Lerp(kWhite, kRed, (odd(p.x) + odd(p.y)) / 2.0f);
    });
    table.Add(cloth.Turn(90, kRight).Turn(45, kUp).Move({0, kTop, 0}));
    return {table,
            {Standing({17, kSeat, 15}), Standing({18, kTop - kSeat, 7.8f}, {0, kSeat, 0})},
            {{-6, kTop, 0}, {0, kTop, 0}, {6, kTop, 0}}};
}

PropModel ShackModel() {
    constexpr float kRoof = 23.4f, kFront = -7.5f;
    Shape shack = Block({18, 22, 15}, {}, kTeal, 0).Add(Block({18.4f, 1.6f, 15.4f}, {}, kNavy, 0));
    shack.Add(Block({1.2f, 22, 1.2f}, {8.7f, 0, 7.2f}, kWhite, 0).MirrorX().MirrorZ());
    // Seven dark lines from 4 to 19.6, standing 0.05 out of the walls.
    shack.Add(Block({18.1f, 0.2f, 15.1f}, {0, 4, 0}, kTeal.Shaded(0.75f), 0).Repeat(7, {0, 2.6f, 0}));
    shack.Add(Block({20, 1.6f, 17}, {0, kRoof - 1.6f, 0}, kWhite, 0.4f));
    shack.Add(Block({19, 0.2f, 16}, {0, kRoof - 0.15f, 0}, kRed, 0));

    // The hatch and its counter, a door at the back and a porthole in each side
    shack.Add(Block({13, 8, 0.4f}, {0, 10, kFront}, kIron, 0))
        .Add(Block({15, 0.8f, 3}, {0, 9.3f, kFront - 1}, kWood));
    shack.Add(Block({7, 16, 0.5f}, {0, 1, -kFront}, kYellow));
    Shape porthole = Disc(3, 14).Paint(kWhite).Add(Disc(2.3f, 14).Move({0, 0, -0.1f}).Paint(kNavy));
    shack.Add(porthole.Turn(90, kUp).Move({-9.2f, 14, 0}).MirrorX());

    // A strip of awning that pivots on its lower edge. Tilted by 55 degrees, its 5.4 reach back
    // about 4.4, from z -11.9 to the wall at -7.5. The half disc joins after the tilt, so it hangs
    // straight down.
    Shape stripe =
        Quad({2.4f, 5.4f}).Move({0, 2.7f, 0}).Turn(55, kRight).Add(Polygon(Arc({}, 1.2f, 180, 360, 5)));
    // The awning is a bare sheet, which needs back faces to be seen from below.
    stripe.AddBackFaces().Move({-7.2f, 18, kFront - 4.4f});
    // Red strips at x -7.2, -2.4, 2.4 and 7.2. The white ones fill the gaps between them, so the
    // copy here must come before the original is moved.
    shack.Add(Shape(stripe).Repeat(4, {4.8f, 0, 0}).Paint(kRed));
    shack.Add(stripe.Move({2.4f, 0, 0}).Repeat(3, {4.8f, 0, 0}).Paint(kWhite));

    Shape iceCream = Cone(1.1f, 3, 8).Turn(180, kRight).Move({0, 3, 0}).Paint(kWood);
    iceCream.Add(Sphere(1.25f, 8).Move({0, 3.6f, 0}).Paint(Rgb(0xff9cc4)));
    // 10.1 is the top of the counter, 9.3 + 0.8.
    shack.Add(iceCream.Move({4.2f, 10.1f, kFront - 1.3f}));
    shack.Add(Cylinder(0.7f, 2, 6).Move({-5, 11.1f, kFront - 1.3f}).Repeat(2, {2, 0, 0}).Paint(kYellow));
    // Four places are as many as `AddSlots` reads.
    return {shack,
            {Standing({18, kRoof, 15})},
            {{-4.5f, kRoof, -4}, {4.5f, kRoof, -4}, {-4.5f, kRoof, 4}, {4.5f, kRoof, 4}}};
}

PropModel PineTreeModel() {
    constexpr Color kNeedles = Rgb(0x1f9d62);
    Shape pine = Trunk(9);
    // Tiers start at 7, 13.3, 19.6 and 25.9 and are 12 tall, so each hides the open trunk or the
    // tip below it. With nine sides of 40 degrees, a turn of 20 sets each tier's corners over the
    // middle of the sides beneath.
    for (int tier = 0; tier < 4; ++tier) {
        const float radius = 9.6f - 1.9f * tier;
        Shape boughs = Lathe({{0, 1}, {radius, 0}, {radius * 0.5f, 5}, {0, 12}}, 9).Facet();
        boughs.Paint(kNeedles.Shaded(0.92f + 0.1f * tier)).Turn(20.0f * tier, kUp);
        pine.Add(boughs.Move({0, 7 + 6.3f * tier, 0}));
    }
    return {pine,
            {Standing({7, 1.4f, 7}), Standing({2.8f, 6, 2.8f}, {0, 1.4f, 0}),
             Standing({8, 12, 8}, {0, 7.4f, 0}), Standing({3.4f, 14, 3.4f}, {0, 19.4f, 0})},
            {{0, 36, 0}}};
}

PropModel BroadLeafTreeModel() {
    constexpr Color kLeaves = Rgb(0x6cc84a);
    Shape tree = Trunk(18).Add(Rod({0, 10, 0}, {5, 17, 0}, 0.7f, 5).Paint(kBark));
    tree.Add(Foliage(8, {0, 26, 0}, kLeaves.Shaded(1.08f)));
    tree.Add(Foliage(5.6f, {5.6f, 20, 0}, kLeaves).RepeatAround(5));
    // The fruit sit partly sunk in the leaves: the first is about 5.3 from the centre of a ball of
    // radius 5.6.
    tree.Add(Sphere(0.8f, 6)
                 .Move({10, 22.4f, 1.8f})
                 .Add(Sphere(0.8f, 6).Move({5.9f, 29, 3.8f}))
                 .Paint(kRed)
                 .RepeatAround(5));
    return {tree,
            {Standing({7, 1.4f, 7}), Standing({2.8f, 15, 2.8f}, {0, 1.4f, 0}),
             Standing({14, 15, 14}, {0, 16.4f, 0})},
            {{0, 33.4f, 0}}};
}

}  // namespace content
