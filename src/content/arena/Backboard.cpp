/*
 * Makes the glass board twice, whole and broken, and hangs both on the hoop's goal arm at the same
 * place. One set of crack outlines both cuts the shards and is drawn into the broken glass's
 * picture, so the lines fall on the shards' edges. The meshes and materials are built once and
 * shared by every hoop, while the objects are made anew for each. The goal arm must already exist
 * and stand in its place.
 */
#include "content/arena/Backboard.h"

#include "content/arena/Palette.h"
#include "engine/math/Random.h"
#include "engine/modelling/Primitives.h"
#include "engine/paint/Canvas.h"
#include "engine/render/Renderer.h"

namespace content {
namespace {

using namespace palette;

constexpr Vec2 kSize{Hoop::kBoardSize.x, Hoop::kBoardSize.y};
constexpr Vec2 kPictureSize{512, 256};
/// Where the cracks start, from the board's centre.
constexpr Vec2 kImpact{0, -1};
/// How far from there to the edge each ring of cracks lies.
constexpr float kCrackRings[] = {0, 0.3f, 0.62f, 1};
/// A shard's box is smaller than its outline, so that neighbours do not start inside each other.
constexpr float kShardBoxShare = 0.6f;

using Outline = std::vector<Vec2>;

/// A web of cracks: spokes from the impact to the edge, crossed by uneven rings.
std::vector<Outline> CrackedPieces() {
    // Ends are in half-boards from the centre and go around in order, since neighbours in the list
    // bound a piece. All four corners are among them, so the pieces together fill the rectangle.
    constexpr Vec2 kSpokeEnds[] = {{1, 0.1f},   {1, 1},   {0.3f, 1},   {-0.25f, 1}, {-1, 1},
                                   {-1, -0.1f}, {-1, -1}, {-0.2f, -1}, {0.3f, -1},  {1, -1}};
    Random random{7};
    std::vector<Outline> spokes;
    for (const Vec2& end : kSpokeEnds) {
        Outline& spoke = spokes.emplace_back();
        // The inner rings are jittered by up to a quarter, to 0.225-0.375 and 0.465-0.775, so they
        // never cross. The last stays exactly 1 to end on the board's edge.
        for (const float ring : kCrackRings)
            spoke.push_back(
                Lerp(kImpact, end * kSize / 2.0f, ring < 1 ? ring * random.Float(0.75f, 1.25f) : 1));
    }
    std::vector<Outline> pieces;
    // Ten spokes and three bands give 30 pieces. In the first band both inner corners are the
    // impact itself, so those pieces are triangular.
    for (std::size_t ring = 1; ring < std::size(kCrackRings); ++ring) {
        for (std::size_t i = 0; i < spokes.size(); ++i) {
            const Outline &left = spokes[i], &right = spokes[(i + 1) % spokes.size()];
            pieces.push_back({left[ring - 1], left[ring], right[ring], right[ring - 1]});
        }
    }
    return pieces;
}

MaterialPtr Glass(const std::vector<Outline>& cracks) {
    Canvas canvas(kPictureSize.x, kPictureSize.y);
    // From here on drawing is in the board's units with y up and the origin at its centre: (0, 0)
    // lands on pixel (256, 128). The scale has to come first, as the shift is given in board
    // units.
    canvas.Scale(kPictureSize / Vec2{kSize.x, -kSize.y});
    canvas.Translate({kSize.x / 2, -kSize.y / 2});

    const float haze = cracks.empty() ? 0.3f : 0.5f;
    canvas.Fill(Brush::Linear(kSize / 2.0f, -kSize / 2.0f,
                              {{0, Rgb(0xc8ecff, haze + 0.12f)}, {1, Rgb(0x8fd0ff, haze)}}));
    for (const auto& [x, width] : {std::pair{-8.5f, 2.4f}, {-5.3f, 0.7f}, {3.5f, 1.3f}})
        canvas.Fill(Path::Polygon({{x, -6}, {x + width, -6}, {x + width + 6, 6}, {x + 6, 6}}),
                    kWhite.WithAlpha(0.16f));

    const float rimHeight = world::kRimCentre.y - Hoop::kBoardCentre.y;
    canvas.Stroke(Path::Box({-3, rimHeight + 0.2f, 6, 4.4f}, 0.3f), kWhite, 0.5f);
    canvas.Stroke(Path::Box(Rect::Around({}, kSize).Inset(0.3f)), kWhite, 0.7f);
    for (const Outline& piece : cracks) canvas.Stroke(Path::Polygon(piece), kWhite.WithAlpha(0.8f), 0.14f);
    return MakeMaterial({.texture = canvas.ToTexture(), .shading = Shading::unlit, .blend = Blend::alpha});
}

struct Piece {
    Bounds bounds;  ///< In the board's space.
    MeshPtr mesh;   ///< About the middle of its bounds.
};

Piece CutOut(const Outline& outline) {
    Shape shape = Extrude(outline, Hoop::kBoardSize.z);
    // Taken before the shape is moved to its own middle, so each shard shows its own part of the
    // whole picture.
    for (Vertex& vertex : shape.vertices) vertex.uv = Vec2{vertex.position} / kSize + 0.5f;
    const Bounds bounds = shape.GetBounds();
    return {bounds, shape.Move(-bounds.center).ToMesh()};
}

// The member initialisers run before the constructor's body, which then fills `pieces` and
// `cracked` from the same outlines.
struct Boards {
    Boards() {
        const std::vector<Outline> outlines = CrackedPieces();
        for (const Outline& outline : outlines) pieces.push_back(CutOut(outline));
        cracked = Glass(outlines);
    }

    MeshPtr whole = CutOut(RoundedRectangle(kSize, 0.1f, 1)).mesh;
    std::vector<Piece> pieces;
    MaterialPtr clear = Glass({});
    MaterialPtr cracked;
};

}  // namespace

void BuildBackboards(Hoop& hoop) {
    static const Boards boards;
    // A plain difference of positions, which is the right child offset only while the arm is
    // neither turned nor scaled.
    const Vec3 place = Hoop::kBoardCentre - hoop.goalArm->Position();

    hoop.board = &hoop.goalArm->AddChild("Backboard", place);
    hoop.board->Add<MeshRenderer>(boards.whole, boards.clear).castsShadow = false;

    hoop.brokenBoard = &hoop.goalArm->AddChild("Broken backboard", place);
    hoop.brokenBoard->SetActive(false);
    for (const Piece& piece : boards.pieces) {
        Object& shard = hoop.brokenBoard->AddChild("Shard", piece.bounds.center);
        shard.Add<MeshRenderer>(piece.mesh, boards.cracked).castsShadow = false;
        // Only width and height shrink: a shard 10 by 5 gets a box 6 by 3 at the glass's full
        // thickness.
        hoop.shards.push_back({&shard, piece.bounds.Size() * Vec3{kShardBoxShare, kShardBoxShare, 1}});
    }
}

}  // namespace content
