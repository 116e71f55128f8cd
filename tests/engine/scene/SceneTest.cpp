#include <gmock/gmock.h>

#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using testing::ElementsAre;
using Notes = std::vector<std::string>;

/// Writes down each step that it is given.
class Witness : public Component {
public:
    explicit Witness(Notes& notes) : notes_(notes) {}

    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnFirstFrame() override { Note("first"); }

protected:
    void Note(const std::string& step) { notes_.push_back(Owner().name + step); }

private:
    Notes& notes_;
};

class FrameWitness : public Witness {
public:
    using Witness::Witness;

    void OnEnable() override {
        StartRoutine(NoteAfter(EndOfFrame(), "end"));
        StartRoutine(NoteAfter(NextFrame(), "routine"));
    }
    void OnTouched() override { Note("touched"); }
    void OnPhysicsStep() override { Note("physics"); }
    void OnTriggerEnter(Collider&) override { Note("trigger"); }
    void OnFrame() override {
        Note("frame");
        Owner().Destroy();
    }
    void OnAnimate() override { Note("animate"); }
    void OnAfterFrame() override { Note("after"); }
    void OnSolve() override { Note("solve"); }

private:
    Routine NoteAfter(Wait wait, std::string step) {
        co_await wait;
        Note(step);
    }
};

struct StepCounter : Component {
    void OnPhysicsStep() override { ++steps; }
    int steps = 0;
};

struct Needy : Component {
    Object *hoop = nullptr, *ball = nullptr;
    REQUIRED_REFERENCES(hoop, ball)
};

struct Rows : Component {
    std::vector<int> rows = std::vector<int>(3);
};

/// Its row is in a table of another component, and its own table needs two entries.
struct Indexed : Component {
    Rows* table = nullptr;
    int row = 0;
    std::vector<int> pair = std::vector<int>(2);
    REQUIRED_REFERENCES(table)
    CHECKED_INDICES(INDEX_INTO(row, table->rows.size()), AT_LEAST(pair, 2))
};

class SceneTest : public EngineTest {
protected:
    ~SceneTest() override { scene.Close(); }
    Notes Take() { return std::exchange(notes, {}); }

    Notes notes;
};

TEST_F(SceneTest, AFrameRunsItsStepsInOrder) {
    SetTimeScale(1.2f);
    // Pressed where it stands, and reaching into a zone behind it from the start.
    const Camera& eye = scene.Create("eye", {0, 0, -10}).Add<Camera>();
    AsTrigger(scene.Create("zone", {0, 0, 2}).Add<BoxCollider>(Vec3{4}));
    Object& witness = scene.Create("");
    witness.Add<SphereCollider>();
    witness.Add<RigidBody>().SetKinematic(true);
    witness.Add<FrameWitness>(notes);
    app.input.MouseMove(eye.WorldToScreenPoint({}));
    app.input.MouseButton(0, true);
    RunFrames(2);
    EXPECT_THAT(notes, ElementsAre("create", "touched", "first", "physics", "trigger", "frame", "routine",
                                   "animate", "after", "solve", "end", "disable", "destroy"));
}

TEST_F(SceneTest, PhysicsStepsFollowGameTimeWithoutDrift) {
    const auto& counter = scene.Create("counter").Add<StepCounter>();
    SetTimeScale(1.2f);
    for (int frame = 1; frame <= 20'000; ++frame) {
        RunFrames();
        ASSERT_EQ(counter.steps, frame);
    }
    SetTimeScale(0);
    RunFrames(10);
    EXPECT_EQ(FrameTime(), 0);
    SetTimeScale(1);
    RunFrames(60);
    EXPECT_EQ(counter.steps, 20'050);
}

TEST_F(SceneTest, ObjectsComeToLifeAfterWiringOrWhenFirstActivated) {
    Object* late = nullptr;
    Load([&](Scene& s) {
        s.Create("a ").Add<Witness>(notes);
        late = &s.Create("parent");
        late->AddChild("b ").Add<Witness>(notes);
        late->SetActive(false);
        notes.emplace_back("wired");
    });
    RunFrames();
    EXPECT_THAT(Take(), ElementsAre("wired", "a create", "a enable", "a first"));

    late->SetActive(true);
    EXPECT_THAT(Take(), ElementsAre("b create", "b enable"));
    RunFrames();
    late->SetActive(false);
    late->SetActive(true);
    RunFrames();
    EXPECT_THAT(Take(), ElementsAre("b first", "b disable", "b enable"));
}

TEST_F(SceneTest, ALoadWaitsForTheEndOfTheFrameAndSparesKeptObjects) {
    const Ref<Object> kept = &scene.Create("kept ");
    kept->Add<Witness>(notes);
    kept->KeepAcrossLoads();
    const Ref<Witness> gone = &scene.Create("gone ").Add<Witness>(notes);
    RunFrames();
    Take();

    scene.Reload();
    EXPECT_TRUE(gone);
    RunFrames();
    EXPECT_THAT(Take(), ElementsAre("gone disable", "gone destroy"));
    EXPECT_FALSE(gone);
    EXPECT_TRUE(kept);

    scene.Close();
    EXPECT_THAT(Take(), ElementsAre("kept disable", "kept destroy"));
}

TEST_F(SceneTest, AnUnsetReferenceStopsTheLoadByName) {
    const auto load = [&] {
        Load([](Scene& s) { s.Create("Court").Add<Needy>().hoop = &s.Create("Hoop"); });
    };
    EXPECT_THAT(load, testing::ThrowsMessage<SceneError>(testing::ContainsRegex("Needy.*Court.*ball")));
}

TEST_F(SceneTest, AnIndexOutsideItsTableStopsTheLoadByName) {
    const struct {
        int row, rows, pair;
        bool wired, enabled;
        const char* error;  ///< Empty: it loads.
    } cases[] = {
        {2, 3, 2, true, true, ""},
        {3, 3, 2, true, true, "Indexed on \"Court\" has its row at 3, outside 0 to 2"},
        {-1, 3, 2, true, true, "row at -1, outside 0 to 2"},
        {0, 0, 2, true, true, "row at 0, where its table is empty"},
        {0, 3, 1, true, true, "Indexed on \"Court\" has its pair with 1 entries, where it needs 2"},
        {9, 3, 2, false, true, "needs its table set"},
        {9, 3, 2, true, false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        const auto load = [&] {
            Load([&](Scene& s) {
                Indexed& indexed = s.Create("Court").Add<Indexed>();
                Rows& rows = s.Create("Table").Add<Rows>();
                rows.rows.resize(c.rows);
                indexed.table = c.wired ? &rows : nullptr;
                indexed.row = c.row;
                indexed.pair.resize(c.pair);
                indexed.SetEnabled(c.enabled);
            });
        };
        if (*c.error) {
            EXPECT_THAT(load, testing::ThrowsMessage<SceneError>(testing::HasSubstr(c.error)));
        } else {
            EXPECT_NO_THROW(load());
        }
    }
}

TEST_F(SceneTest, ReparentingKeepsTheWorldPoseAndScaleIsInherited) {
    Object& rig = scene.Create("rig", {5, 0, 0}, Euler(0, 90, 0));
    rig.SetLocalScale(Vec3{10});
    Object& ball = rig.AddChild("hand", {0, 0, 1}).AddChild("ball");
    EXPECT_LT(Distance(ball.Position(), {15, 0, 0}), 1e-4f);

    rig.Translate(kUp);
    ball.SetParent(nullptr);
    EXPECT_LT(Distance(ball.Position(), {15, 1, 0}), 1e-4f);
    EXPECT_LT(Distance(ball.Forward(), kRight), 1e-5f);
    EXPECT_EQ(ball.LocalScale(), Vec3{10});
}

struct Listener {
    void Count() { ++calls; }
    void Replace() {
        event->Detach(this, &Listener::Count);
        event->Attach(other, &Listener::Count);
    }

    Event<>* event = nullptr;
    Listener* other = nullptr;
    int calls = 0;
};

TEST(Event, HandlersAttachOnceAndMayChangeWhileItIsRaised) {
    Event<> event;
    Listener second, first{&event, &second};
    event.Attach(&first, &Listener::Replace);
    event.Attach(&first, &Listener::Count);
    event.Raise();
    EXPECT_EQ(first.calls + second.calls, 0);
    event.Raise();
    EXPECT_EQ(second.calls, 1);
}

}  // namespace
}  // namespace engine
