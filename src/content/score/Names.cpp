/*
 * Supplies three lists of display text, each looked up by number. The trick names and unlock
 * messages are sparse tables that Filled spreads over a full-length list, while the pop-up amounts
 * are written out in order. The functions share no state, and each call returns a new list.
 */
#include "content/score/Names.h"

#include <span>

#include "content/athlete/Motion.h"
#include "game/common/Slots.h"
#include "game/impacts/Score.h"

namespace content {
namespace {

// A text for an inclusive range of indices.
struct Text {
    int first;
    const char* text;
    // Left out, it equals first, so {36, ...} names one index, while {81, ..., 92} gives the same
    // name to twelve.
    int last = first;
};

/// The score itself writes the names of spins, flips (32 to 35) and pins (48), from their counts.
constexpr Text kNames[] = {
    {36, "Right-Hand Jam"},    {37, "Left-Hand Jam"},
    {38, "Two-Hand Slam"},     {40, "Backboard Breaker"},

    {45, "Crowd Surfer"},      {46, "Into the Boards"},
    {47, "Floor Burn"},        {49, "Strike"},
    {50, "Croquet Goal"},      {51, "Through the Wicket"},
    {52, "Bean Bag Board"},    {53, "Upper Deck"},
    {54, "Bean Bag Hole"},     {55, "Bumper"},
    {56, "Cheap Seats"},       {57, "Gutter Ball"},
    {58, "Fan Favourite"},     {59, "Bell Ringer"},
    {60, "Skeetball Jackpot"}, {61, "Springboard"},
    {62, "Balloon Bounce"},    {63, "Big Screen"},
    {64, "Edge of the Board"}, {65, "Outer Ring"},
    {66, "Middle Ring"},       {67, "Inner Ring"},
    {68, "Bullseye"},          {69, "Locked and Loaded"},
    {70, "Top of the World"},  {71, "Human Cannonball"},
    {72, "Left the Building"}, {73, "Belly Flop"},
    {74, "Face Plant"},        {75, "Wipeout"},
    {76, "Sideline Slide"},    {77, "Corner Pocket", 78},
    {79, "Long Distance", 80}, {81, "On the Spot", 92},
};

// The slot is the index, so the order of the lines is free, but each slot must lie between 0 and
// kLastUnlock.
constexpr Text kUnlocks[] = {
    {slots::kTables, "Scorer's tables! Tidy, expensive and right in the way."},
    {slots::kChairGroup1, "Courtside chairs! Send them flying with the blast."},
    {slots::kTrashCans, "Trash cans! Time to take out the garbage."},
    {slots::kBallRacks, "Ball racks! Knock them over and watch them spill."},
    {slots::kChairGroup2, "More chairs! The other sideline is filling up."},
    {slots::kCeilingFan, "The ceiling fan! Fly high enough to meet your biggest fan."},
    {slots::kCrowdGroup1, "A crowd! They came to cheer, and they will catch you."},
    {slots::kBumpersGroup1, "Bumpers! Crash into one and bounce like a pinball."},
    {slots::kBowlingPins1, "A bowling lane! You are the ball. Go for the strike."},
    {slots::kBeanBagGame, "The bean bag game! Land on the board, or drop in the hole."},
    {slots::kBellGame, "The strength tester! Hit the pad to ring the bell."},
    {slots::kBumperGroup2, "Balloons and a springboard! Keep the bounce going."},
    {slots::kCroquetGroup, "Croquet! Send the ball, or yourself, through the goal."},
    {slots::kBowlingPinGroup2, "A second bowling lane! Twice the pins to topple."},
    {slots::kCrowdGroup2, "A sell-out! The upper stands are full of fans."},
    {slots::kDartboard, "The giant dartboard! Stick the bullseye for 2000."},
    {slots::kCannons, "Cannons! Land in one and wait for the fuse."},
    {slots::kSkeetball, "Skeetball! Roll up the ramp and into the rings."},
    {slots::kStackPins, "Strike! Bowling pins are now in your prop menu."},
    {slots::kStackCroquet, "Goal! Croquet pieces are now in your prop menu."},
    {slots::kStackBellGame, "Ding! The strength tester is now in your prop menu."},
};

// Resizing pads a short list with empty strings and cuts off a long one. Indices without an entry
// keep what the list already held, or stay empty.
std::vector<std::string> Filled(std::vector<std::string> list, int size, std::span<const Text> texts) {
    list.resize(size);
    // The end is one past last, so 77 to 78 fills two places. Nothing checks the bounds: last must
    // be below size and not before first, or the write leaves the list.
    for (const Text& text : texts) std::fill(&list[text.first], &list[text.last] + 1, text.text);
    return list;
}

}  // namespace

// The clip names fill the list from index 0 and the table is laid over them, so an entry wins
// where both have a name. The count must be above 92, the highest index in the table.
std::vector<std::string> TrickAndTargetNames() {
    return Filled(TrickClipNames(), Score::kNameCount, kNames);
}

// One more than the last slot, so that the last slot is itself a valid index.
std::vector<std::string> UnlockTexts() {
    return Filled({}, slots::kLastUnlock + 1, kUnlocks);
}

// The position is the meaning: index 0 shows +10 and index 16 shows +5000. Inserting an amount in
// the middle shifts all those after it.
std::vector<std::string> PopUpTexts() {
    return {"+10",  "+25",  "+50",  "+75",   "+100",  "+150",  "+175",  "+200", "+250",
            "+300", "+500", "+750", "+1000", "+1500", "+2000", "+3000", "+5000"};
}

}  // namespace content
