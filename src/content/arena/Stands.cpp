/*
 * Builds the stands side by side, each in a local frame where x runs along the side, y is up and z
 * leads away from the floor. For each side the rows, front wall, back wall and facade add to one
 * `Bowl`, whose shapes are then moved to the world and given to the scenery, one piece for each.
 * Rows must come first, because they shade everything in the bowl's plain shape so far. The sides
 * share their textures and one random sequence.
 */
#include "content/arena/Stands.h"

#include "content/arena/Signs.h"
#include "engine/math/Random.h"
#include "engine/paint/Canvas.h"

namespace content {
namespace {

using namespace layout;
using namespace palette;

constexpr Color kConcrete = Rgb(0x37409a);
constexpr Color kSteps = Rgb(0x8498ff);
constexpr Color kRisers = Rgb(0x5260d4);
constexpr Color kLamplight = Rgb(0xffd58f);
constexpr float kSeatDepth = 5;
constexpr float kBackrestTop = 8;
constexpr float kBoardsHeight = kWallHeight - 1.6f;
constexpr float kRibbonHeight = 15;
// The windows start 6 above the top of the ribbon.
constexpr float kBoxesFloor = kStandsHeight + kRibbonHeight + 6;
// A bay of the back wall is as wide as a section's worth of places.
constexpr float kBay = kPlacesPerSection * kSeatPitch;
constexpr float kBackWallThickness = 20;
constexpr Vec2 kBannerSize{26, 52};

/// One seat in grey, to be tinted: its cushion from above in the lower half, its backrest in the upper.
TexturePtr SeatPicture() {
    Canvas canvas(64, 128);
    const Color gap = Rgb(0x686890);
    canvas.Fill(gap);
    // The two overlap between 62 and 75 from the top. The cushion is painted last and covers the
    // foot of the backrest.
    const Rect backrest{5, 3, 54, 72}, cushion{5, 62, 54, 62};
    canvas.Fill(Path::Box(backrest, 17), Brush::Down(backrest, kWhite, kWhite.Shaded(0.72f)));
    canvas.Fill(Path::Box(backrest.Inset(9), 10),
                Brush::Down(backrest, kWhite.Shaded(0.9f), kWhite.Shaded(0.74f)));
    canvas.Fill(Path::Box(cushion, 9), Brush::Down(cushion, kWhite.Shaded(0.7f), kWhite));
    // `SeatRun` lets u count seats, so the picture repeats once for each seat.
    return canvas.ToTexture({.repeat = true});
}

/// The light falls off up the rows and into the corners, and grows violet as it does.
Color StandLight(const Side& side, Vec3 local) {
    const float up = local.z / kStandsDepth;
    // A side widens by z at each end, so this is -1 and 1 on the mitres and 0 in the middle. At
    // the back of the middle the mix is 0.8, which takes red from 0.98 down to 0.676.
    const float along = local.x / (side.halfLength + local.z);
    return Lerp(Color{0.98f, 0.98f, 0.98f}, {0.6f, 0.52f, 0.68f}, 0.8f * up + 0.35f * along * along);
}

Color SeatColor(int section, int row) {
    constexpr int kStripeRow = 7;
    if (row == kStripeRow) return Rgb(0x30c8ec);
    if (row < kStripeRow) return Rgb(0x3a66f0);
    // Sections left of the middle can be negative. -1 % 2 is -1, which still counts as odd, so the
    // colours alternate across zero.
    return section % 2 ? Rgb(0x8c62f8) : Rgb(0x5670fa);
}

/// A level strip that faces up.
Shape Shelf(float left, float right, float y, float front, float back) {
    return Quad({left, y, front}, {left, y, back}, {right, y, back}, {right, y, front});
}

/// A level strip of a whole side, mitred to meet the next.
Shape MitredShelf(const Side& side, float y, float front, float back) {
    return Surface(4, 1, [&](Vec2 uv) {
        const float z = Lerp(front, back, uv.y);
        // Each end moves out by as much as the strip goes back, which cuts the corners at 45
        // degrees. A shelf from z = 0 to 10 is 20 longer at the back than at the front.
        return Vec3{(2 * uv.x - 1) * (side.halfLength + z), y, z};
    });
}

/// An upright strip of a whole side.
Shape Band(const Side& side, float bottom, float top, float z) {
    return Surface(4, 1, [&](Vec2 uv) {
        return Vec3{(2 * uv.x - 1) * (side.halfLength + z), Lerp(bottom, top, uv.y), z};
    });
}

/// The seats from place `first` to place `last`: a strip each for the front edge, cushions and backrests.
Shape SeatRun(int first, int last, int row) {
    // Places are numbered by their centres, so a run reaches half a pitch beyond both. Places 2 to
    // 4 span 1.5 to 4.5 pitches and count 3 seats.
    const float left = (first - 0.5f) * kSeatPitch, right = (last + 0.5f) * kSeatPitch;
    const float y = RowHeight(row), front = row * kRowDepth + kSeatSetback - kSeatDepth / 2;
    const float count = last - first + 1;
    // The cross-section from front to back, with the texture's v in x. The first 0.14 covers the
    // front edge, the part up to 0.5 the cushion, and the rest the backrest, which leans back to
    // the end of the row's tread.
    const Vec3 profile[] = {{0, y, front + 1},
                            {0.14f, y + kSeatHeight, front},
                            {0.5f, y + kSeatHeight, front + kSeatDepth},
                            {1, y + kBackrestTop, (row + 1) * kRowDepth}};
    Shape run;
    for (const Vec3& point : profile) {
        run.vertices.push_back({.position = {left, point.y, point.z}, .uv = {0, point.x}});
        run.vertices.push_back({.position = {right, point.y, point.z}, .uv = {count, point.x}});
    }
    // Each profile point left two vertices, left then right. Eight vertices give quads at 0, 2 and
    // 4.
    for (std::uint32_t i = 0; i + 2 < run.vertices.size(); i += 2) run.AddQuad(i, i + 2, i + 3, i + 1);
    return run;
}

Shape AisleSteps(int place, int row) {
    const float left = (place - 0.5f) * kSeatPitch, right = left + kSeatPitch;
    // Just above the tread, which runs on under the aisle.
    const float y = RowHeight(row) + 0.1f, z = row * kRowDepth;
    // An aisle climbs each row in two half steps: one riser stands in the middle of the tread and
    // one at its back.
    const float middle = z + kRowDepth / 2, step = y + kRowRise / 2;
    Shape steps =
        Shelf(left, right, y, z, middle).Add(Shelf(left, right, step, middle, z + kRowDepth)).Paint(kSteps);
    Shape risers =
        Panel(left, right, y, step, middle).Add(Panel(left, right, step, y + kRowRise, z + kRowDepth));
    return steps.Add(risers.Paint(kRisers));
}

// The shapes of one side in its local frame, kept apart because they differ in texture, draw
// order, blending or reflection. `plain` has no texture and gets its look from vertex colours
// alone.
struct Bowl {
    Shape plain, seats, boards, ribbon, banners;
};

void AddRows(Bowl& bowl, const Side& side) {
    for (int row = 0; row < kRows; ++row) {
        const float y = RowHeight(row), z = row * kRowDepth;
        const int last = LastPlace(side, row);
        const float end = (last + 0.5f) * kSeatPitch, corner = side.halfLength + z + kRowDepth;
        bowl.plain.Add(MitredShelf(side, y, z, z + kRowDepth).Paint(kConcrete));
        // A bare riser is needed just from the last place out to the mitre. Further in, backrests
        // and aisle steps stand at the back of the tread.
        bowl.plain.Add(Panel(end, corner, y, y + kRowRise, z + kRowDepth).MirrorX().Paint(kRisers));

        // Seats are gathered until an aisle or the end of the row closes the run. The loop goes
        // one past `last` to close the final run: with places -4 to 4 and an aisle at 0, place 0
        // adds seats -4 to -1 and its steps, and place 5 adds seats 1 to 4.
        for (int place = -last, first = -last; place <= last + 1; ++place) {
            if (place <= last && !IsAisle(place)) continue;
            // The section comes from the middle of the run, so the whole run gets one colour.
            // Dividing by 2.0f keeps the half when the middle falls between two places.
            const auto section =
                static_cast<int>(std::lround((first + place - 1) / 2.0f / kPlacesPerSection));
            // Two aisles side by side, or an aisle at the very end, leave an empty run, which is
            // skipped.
            if (first < place) bowl.seats.Add(SeatRun(first, place - 1, row).Paint(SeatColor(section, row)));
            if (place <= last) bowl.plain.Add(AisleSteps(place, row));
            first = place + 1;
        }
    }
    // Done once, after the last row and before the walls join `plain`. Any later and the walls
    // would be dimmed too; inside the row loop, early rows would be dimmed again and again.
    for (Shape* shape : {&bowl.plain, &bowl.seats}) {
        for (Vertex& vertex : shape->vertices)
            vertex.color = vertex.color * StandLight(side, vertex.position);
    }
}

/// A band of whole boards, with the first of the picture in the middle.
Shape BoardBand(const Side& side, float bottom, float height, float z) {
    constexpr float kBoardsInPicture = signs::kBoardCount;
    const float boardLength = height * signs::kBoardsAspect / kBoardsInPicture;
    // Rounds to a half, so that the band holds an odd number of boards with one centred. If 10.3
    // boards fit each way this gives 10.5, or 21 boards, slightly squeezed to fit.
    const float boardsEachWay = std::round((side.halfLength + z) / boardLength - 0.5f) + 0.5f;
    // The added half puts the middle of the first board at x = 0. For 10.5 each way, u runs from
    // -2.5 to 2.75 and is 0.125 in the middle, half of a board's 0.25.
    const Vec2 u = (Vec2{-boardsEachWay, boardsEachWay} + 0.5f) / kBoardsInPicture;
    return Band(side, bottom, bottom + height, z).MapUv({u.x, 0.02f}, {u.y, 0.98f});
}

void AddFrontWall(Bowl& bowl, const Side& side) {
    bowl.boards.Add(BoardBand(side, 0, kBoardsHeight, 0));
    // The rail starts where the boards end and rises 1.8, to just above the wall's height, where
    // the shelf caps it.
    bowl.plain.Add(Band(side, kBoardsHeight, kWallHeight + 0.2f, 0).Paint(kTeal));
    bowl.plain.Add(MitredShelf(side, kWallHeight + 0.2f, 0, 1.5f).Paint(Lerp(kTeal, kWhite, 0.5f)));
}

/// Above the last row: a ribbon of boards, then lit windows with banners between them.
void AddBackWall(Bowl& bowl, const Side& side, Random& random) {
    const float z = kStandsDepth, ribbonTop = kStandsHeight + kRibbonHeight;
    bowl.ribbon.Add(BoardBand(side, kStandsHeight, kRibbonHeight, z).Paint(kWhite.Shaded(0.8f)));
    bowl.plain.Add(Band(side, ribbonTop, kBackWallTop - 2, z)
                       .Paint(Rgb(0x32308c))
                       .ShadeByHeight(kBackWallTop, ribbonTop, 0.7f));
    bowl.plain.Add(Band(side, kBackWallTop - 2, kBackWallTop, z).Paint(kTeal));

    // Bays are counted from the middle one, and the outermost needs 0.3 of a bay beyond its centre
    // to be built. A half length of 5.4 bays gives 5 each way, one of 5.2 gives 4.
    const int bays = static_cast<int>((side.halfLength + z) / kBay - 0.3f);
    for (int bay = -bays; bay <= bays; ++bay) {
        for (int pane = -2; pane < 2; ++pane) {
            // Four panes of 9.6 on a pitch of 11 reach from -21.3 to 21.3 about the bay's centre.
            const float left = bay * kBay + pane * 11 + 0.7f;
            const Color glow = Lerp(kLamplight, kOrange, random.Float(0, 0.4f));
            bowl.plain.Add(Panel(left, left + 9.6f, kBoxesFloor, kBoxesFloor + 20, z - 0.5f)
                               .Paint(glow)
                               .ShadeByHeight(kBoxesFloor, kBoxesFloor + 20, 0.75f));
        }
        // Banners hang between bays, so there is one fewer of them than of bays.
        if (bay == bays) break;
        // Adding `bays` keeps the remainder from going negative. It is a float so that the
        // divisions below keep their fractions: design 1 takes u from 0.25 to 0.5.
        const float design = (bay + bays) % signs::kBannerCount;
        // The top edge stands 4 above the wall, and the cloth hangs 3 in front of it, clear of the
        // panes at 0.5.
        bowl.banners.Add(
            Quad(kBannerSize)
                .MapUv({design / signs::kBannerCount, 0}, {(design + 1) / signs::kBannerCount, 1})
                .Move({(bay + 0.5f) * kBay, kBackWallTop - kBannerSize.y / 2 + 4, z - 3})
                .Paint(kWhite.Shaded(0.85f)));
    }
}

/// The outside, for whoever is blasted over the wall.
void AddFacade(Bowl& bowl, const Side& side) {
    const float z = kStandsDepth + kBackWallThickness, eaves = kBackWallTop - 2 * kRibbonHeight;
    const int bays = static_cast<int>((side.halfLength + z) / kBay);
    bowl.plain.Add(MitredShelf(side, kBackWallTop, kStandsDepth, z).Paint(kConcrete));
    bowl.plain.Add(Band(side, 0, eaves, z).Flip().Paint(kConcrete).ShadeByHeight(0, eaves, 1.5f));
    // From outside, the side's x runs the other way, so the band is mirrored to keep its lettering
    // readable.
    bowl.ribbon.Add(BoardBand(side, eaves, kBackWallTop - eaves, z).Scale({-1, 1, 1}).Flip());

    Shape window =
        Panel(-18, 18, 20, eaves - 20, z + 1).Flip().Paint(kLamplight).ShadeByHeight(eaves, 0, 0.6f);
    // The first window goes half a bay in from the left end and the others follow a bay apart.
    // With 3 bays each way, six windows sit at -2.5 to 2.5 bays.
    bowl.plain.Add(window.Move(kRight * (kBay * (0.5f - bays))).Repeat(2 * bays, kRight * kBay));
}

}  // namespace

void AddStands(Scenery& scenery) {
    const TexturePtr seat = SeatPicture(), boards = signs::Boards(), banners = signs::Banners();
    // The fixed seed gives the same windows on each build. It lives outside the loop, so that the
    // sides continue one sequence and don't repeat each other's glow.
    Random random{4};
    for (const Side& side : Sides()) {
        Bowl bowl;
        AddRows(bowl, side);
        AddFrontWall(bowl, side);
        AddBackWall(bowl, side, random);
        AddFacade(bowl, side);

        // The move to the world comes last, since mitres, shading and board counts rely on local
        // coordinates.
        const Mat4 toWorld = side.ToWorld();
        scenery.AddSolid(bowl.seats.Apply(toWorld), seat);
        scenery.AddSolid(bowl.plain.Apply(toWorld), {}, Scenery::ground);
        // The flag is set through the returned reference before another piece can move the
        // vector's contents.
        scenery.AddSolid(bowl.boards.Apply(toWorld), boards).reflected = true;
        scenery.AddSolid(bowl.ribbon.Apply(toWorld), boards);
        scenery.AddSeeThrough(bowl.banners.Apply(toWorld), banners);
    }
}

}  // namespace content
