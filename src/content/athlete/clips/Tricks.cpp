#include "content/athlete/clips/Clips.h"
#include "content/athlete/clips/Shapes.h"

namespace content {

using namespace shapes;

// Each key: time, {torso, ball, right arm, left arm, legs, attitude}.
// A ball beyond reach straightens the arm.
const std::vector<Trick>& Tricks() {
    // clang-format off
    static const std::vector<Trick> tricks{
        {0, 0, "Statue of Liberty", {
            {0.20f, {kHunched,   {0.34f, 0.36f, 0.42f}, kUnder, kGuard, kSeated}},
            {0.44f, {kStretched, {0.22f, 1.35f, 0.05f}, kOver,  kOnHip, kStraight}},
            {0.78f, {kStretched, {0.20f, 1.35f, 0},     kOver,  kOnHip, kStraight}}}},
        {1, 1, "Hand Switch", {
            {0.18f, {kDipped,      {0.48f, 0.30f, 0.40f},  kPalm,    kGuard, kOtherKnee}},
            {0.36f, {kHunched,     {0, 0.16f, 0.50f},      kPair,    kPair,  kSeated}},
            {0.58f, {{0, -22, -8}, {-0.75f, 0.42f, 0.30f}, kLowWing, kPalm,  kKneeDrive}}}},
        {3, 3, "Behind the Back", {
            {0.18f, {kDipped,       {0.62f, 0.22f, 0.22f},   kPalm,  kLowWing, kSeated}},
            {0.34f, {{-6, 22, 8},   {0.38f, 0, -0.26f},      kWrap,  kReady,   kDangle}},
            {0.50f, {{-16},         {0, -0.04f, -0.32f},     kWrap,  kWrap,    kStride}},
            {0.66f, {{-6, -22, -8}, {-0.46f, 0.04f, -0.22f}, kReady, kWrap,    kDangle}},
            {0.84f, {kTall,         {-0.85f, 0.55f, 0.15f},  kWing,  kPalm,    kKneeDrive}}}},
        {4, 4, "Figure Eight", {
            {0.17f, {kHunched, {0.22f, 0.14f, 0.50f},   kPalm,    kLowWing, kStride}},
            {0.33f, {kFolded,  {-0.08f, -0.26f, 0.22f}, kWrap,    kWrap,    kOverLeft}},
            {0.48f, {kHunched, {-0.46f, 0.02f, 0.28f},  kGuard,   kPalm,    kStride}},
            {0.62f, {kHunched, {-0.18f, 0.14f, 0.52f},  kLowWing, kPalm,    kOtherStride}},
            {0.78f, {kFolded,  {0.08f, -0.26f, 0.22f},  kWrap,    kWrap,    kOverRight}},
            {0.96f, {kDipped,  {0.66f, 0.16f, 0.20f},   kPalm,    kGuard,   kOtherStride}}}},
        {5, 5, "Spread Eagle", {
            {0.20f, {kHunched, {0.40f, 0.30f, 0.42f},  kPalm, kGuard,    kTucked}},
            {0.42f, {kArched,  {0.80f, 0.85f, 0.05f},  kOver, kHighWing, kSpread}},
            {0.68f, {kArched,  {0.78f, 0.90f, -0.02f}, kOver, kHighWing, kSpread}},
            {0.86f, {kTall,    {0.50f, 0.95f, 0.30f},  kPalm, kWing,     kDangle}}}},
        {6, 6, "Windmill", {
            {0.17f, {kUncoiled,   {0.20f, 0.45f, 0.80f},  kPalm, kGuard,   kSeated}},
            {0.34f, {{28, 5, 12}, {0.50f, -0.35f, 0.30f}, kPalm, kLowWing, kTucked}},
            {0.50f, {{4, 48, 10}, {0.70f, 0.05f, -0.55f}, kPalm, kLead,    kSeated}},
            {0.66f, {kCoiled,     {0.58f, 0.95f, -0.62f}, kPalm, kLead,    kHeelsBack}},
            {0.82f, {kStretched,  {0.28f, 1.35f, 0.05f},  kOver, kTrail,   kStride}}}},
        {7, 7, "Finger Roll", {
            {0.26f, {kDipped,             {0.44f, -0.12f, 0.10f}, kUnder, kGuard, kOtherKnee}},
            {0.47f, {kUncoiled,           {0.24f, 0.34f, 0.85f},  kUnder, kTrail, kKneeDrive}},
            {0.64f, {{-6, -28, -8, -18},  {0.14f, 1.05f, 0.70f},  kUnder, kTrail, kKneeDrive}},
            {0.80f, {{-8, -24, -10, -20}, {0.16f, 1.15f, 0.55f},  kUnder, kTrail, kKneeDrive}}}},
        {9, 9, "Sky Hook", {
            {0.22f, {kDipped,                {0.62f, 0.05f, 0.10f}, kUnder,  kGuard,   kSeated,    {0, 25, 0}}},
            {0.44f, {kTall,                  {1.05f, 0.58f, 0},     kUnder,  kGuard,   kKneeDrive, {0, 45, 0}}},
            {0.64f, {{-4, 0, -20, -12, -40}, {0.40f, 1.30f, 0},     kPalm,   kGuard,   kKneeDrive, {0, 50, 8}}},
            {0.82f, {{-4, 0, -28, -12, -40}, {-0.22f, 1.2f, 0.08f}, kCupped, kLowWing, kKneeDrive, {0, 35, 10}}}}},
        {10, 10, "Around the Head", {
            {0.16f, {kTall,          {0.46f, 0.86f, -0.06f}, kPalm,     kHighWing, kSeated}},
            {0.36f, {{10, 0, 0, 20}, {0, 0.92f, -0.30f},     kPair,     kPair,     kHeelsBack}},
            {0.56f, {{0, 0, 10},     {-0.42f, 0.86f, 0.04f}, kHighWing, kPalm,     kStride}},
            {0.76f, {{-14},          {0, 0.84f, 0.42f},      kPair,     kPair,     kSeated}},
            {0.90f, {kTall,          {0.36f, 0.88f, 0.36f},  kPalm,     kLead,     kOtherStride}}}},
        {11, 11, "Between the Legs", {
            {0.18f, {kTall,          {0.26f, 0.42f, 0.52f},   kPalm,    kWing, kStride}},
            {0.40f, {kFolded,        {-0.08f, -0.26f, 0.22f}, kWrap,    kWrap, kOverLeft}},
            {0.54f, {{30, -14, -10}, {-0.50f, -0.14f, 0.05f}, kLowWing, kPalm, kOverLeft}},
            {0.70f, {{-4, -30},      {-0.90f, 0.55f, -0.25f}, kLead,    kPalm, kStride}},
            {0.86f, {{-12, -8, 14},  {-0.36f, 1.30f, -0.05f}, kTrail,   kOver, kHeelsBack}}}},
        {12, 12, "Superman", {
            {0.20f, {kHunched,         {0.36f, 0.42f, 0.36f},  kPalm, kGuard,   kTucked,   {10, 0, 0}}},
            {0.46f, {{-12, 0, 0, -42}, {0.20f, 1.35f, 0},      kOver, kOnHip,   kStraight, {72, 0, 0}}},
            {0.76f, {{-14, 0, 0, -42}, {0.20f, 1.35f, -0.05f}, kOver, kOnHip,   kStraight, {66, 0, 0}}},
            {0.92f, {kTall,            {0.34f, 1.05f, 0.25f},  kPalm, kLowWing, kSeated,   {22, 0, 0}}}}},
        {13, 13, "No Look", {
            {0.20f, {kCoiled,        {0.62f, 0.70f, -0.05f}, kPalm, kLead,     kSeated}},
            {0.42f, {{8, 8, -6, 14}, {0.85f, 1.05f, -0.1f},  kOver, kOverEyes, kStride}},
            {0.70f, {{8, 8, -8, 14}, {0.70f, 1.20f, 0},      kOver, kOverEyes, kStride}},
            {0.88f, {kTall,          {0.52f, 1.12f, 0.20f},  kPalm, kLead,     kSeated}}}},
        {14, 14, "Fadeaway", {
            {0.22f, {kHunched, {0.08f, 0.24f, 0.42f}, kPair, kPair, kSeated}},
            {0.46f, {kTall,    {0.12f, 0.98f, 0.20f}, kPair, kPair, kKneeDrive,   {-24, 0, 0}}},
            {0.62f, {kTall,    {0.14f, 1.02f, 0.12f}, kPair, kPair, kOtherStride, {-32, 0, 0}}},
            {0.82f, {kTall,    {0.20f, 1.20f, 0.55f}, kOver, kLead, kOtherStride, {-20, 0, 0}}}}},
        {15, 15, "The Lounger", {
            {0.20f, {kHunched,       {0.44f, 0.48f, 0.40f}, kPalm,  kHighWing,   kSeated}},
            {0.46f, {{10, 0, 0, 14}, {0.55f, 0.75f, 0.55f}, kUnder, kBehindHead, kLounging, {-52, 0, 0}}},
            {0.76f, {{12, 0, 0, 14}, {0.55f, 0.80f, 0.55f}, kUnder, kBehindHead, kLounging, {-48, 0, 0}}},
            {0.92f, {kTall,          {0.44f, 0.84f, 0.36f}, kPalm,  kWing,       kSeated,   {-14, 0, 0}}}}},
        {16, 16, "Tomahawk", {
            {0.16f, {kHunched,  {0.34f, 0.66f, 0.50f},  kPalm, kGuard,   kSeated}},
            {0.36f, {kArched,   {0.36f, 1.15f, -0.45f}, kOver, kLead,    kHeelsBack}},
            {0.56f, {{-36, 24}, {0.4f, 0.74f, -0.85f},  kOver, kLead,    kScorpion,  {10, 0, 0}}},
            {0.72f, {kTall,     {0.28f, 1.30f, 0.05f},  kOver, kLowWing, kDangle}},
            {0.86f, {{26, -24}, {0.20f, 0.66f, 0.90f},  kOver, kTrail,   kSeated}}}},
        {17, 17, "Karate Kick", {
            {0.24f, {kHunched, {0.42f, 0.56f, 0.30f},  kPalm, kGuard, kTucked}},
            {0.42f, {{6, 30},  {0.80f, 0.85f, -0.30f}, kPalm, kLead,  kKick,      {-22, 15, 0}}},
            {0.66f, {{8, 32},  {0.78f, 0.92f, -0.32f}, kPalm, kLead,  kKick,      {-18, 15, 0}}},
            {0.84f, {kTall,    {0.52f, 0.90f, 0.12f},  kPalm, kGuard, kOtherKnee}}}},
        {22, 22, "Double Pump", {
            {0.18f, {kArched, {0, 1.10f, 0.14f},  kPair, kPair, kHeelsBack}},
            {0.33f, {kTall,   {0, 0.58f, 0.66f},  kPair, kPair, kSeated}},
            {0.50f, {kFolded, {0, -0.22f, 0.46f}, kPair, kPair, kFrog}},
            {0.67f, {kTall,   {0, 0.52f, 0.66f},  kPair, kPair, kDangle}},
            {0.84f, {kArched, {0, 1.15f, -0.10f}, kPair, kPair, kHeelsBack}}}},
        {23, 23, "Backscratcher", {
            {0.18f, {kHunched, {0, 0.70f, 0.50f},     kPair, kPair, kSeated}},
            {0.36f, {kTall,    {0, 1.12f, -0.05f},    kPair, kPair, kDangle}},
            {0.56f, {{-34},    {0, 0.56f, -0.56f},    kPair, kPair, kScorpion, {12, 0, 0}}},
            {0.74f, {kTall,    {0, 1.14f, -0.05f},    kPair, kPair, kDangle}},
            {0.88f, {kHunched, {0.05f, 0.84f, 0.58f}, kPair, kPair, kSeated}}}},
        {24, 24, "Toe Touch", {
            {0.20f, {kArched,         {0.45f, 1.10f, 0},     kPalm, kHighWing, kStraight}},
            {0.44f, {{36, 0, 0, -10}, {0.72f, 0.10f, 0.62f}, kOver, kToToe,    kStraddle, {-14, 0, 0}}},
            {0.62f, {{40, 0, 0, -10}, {0.72f, 0.06f, 0.62f}, kOver, kToToe,    kStraddle, {-18, 0, 0}}},
            {0.84f, {kTall,           {0.70f, 0.80f, 0.25f}, kPalm, kWing,     kStraight}}}},
        {26, 26, "Rock the Cradle", {
            {0.20f, {kUncoiled,       {0.02f, 0.34f, 0.44f},  kCupped, kLowWing, kKneeDrive}},
            {0.38f, {kDipped,         {0.40f, -0.12f, 0.14f}, kCupped, kWing,    kSeated}},
            {0.54f, {{16, 44, 8},     {0.46f, 0.10f, -0.50f}, kCupped, kLead,    kStride}},
            {0.70f, {kDipped,         {0.44f, -0.10f, 0.24f}, kCupped, kWing,    kSeated}},
            {0.88f, {{-12, -20, -10}, {0.20f, 0.80f, 0.62f},  kCupped, kTrail,   kKneeDrive}}}},
        {27, 27, "Two-Hand Windmill", {
            {0.16f, {kStretched,    {-0.05f, 0.98f, 0.36f}, kPair, kPair, kDangle}},
            {0.33f, {{8, -34, -14}, {-0.52f, 0.42f, 0.34f}, kPair, kPair, kOtherKnee}},
            {0.51f, {{38},          {0, -0.12f, 0.48f},     kPair, kPair, kFrog}},
            {0.69f, {{8, 34, 14},   {0.54f, 0.42f, 0.32f},  kPair, kPair, kKneeDrive}},
            {0.86f, {kArched,       {0.14f, 1.10f, 0.24f},  kPair, kPair, kHeelsBack}}}},
        {28, 28, "Cannonball", {
            {0.18f, {kArched,        {0.70f, 0.95f, 0.15f}, kPalm, kHighWing, kStraight}},
            {0.42f, {{44, 0, 0, 26}, {0, 0, 0.66f},         kPair, kPair,     kTucked,   {-22, 0, 0}}},
            {0.64f, {{46, 0, 0, 26}, {0, -0.04f, 0.64f},    kPair, kPair,     kTucked,   {-30, 0, 0}}},
            {0.86f, {kArched,        {0.70f, 0.92f, 0.15f}, kPalm, kWing,     kStraight}}}},
        {30, 30, "Air Walk", {
            {0.18f, {{6, 14},  {0.44f, 0.95f, 0.05f},  kPalm, kTrail, kStride}},
            {0.42f, {{6, -12}, {0.36f, 1.08f, 0.30f},  kPalm, kGuard, kOtherBound}},
            {0.66f, {{6, 14},  {0.42f, 1.15f, -0.05f}, kPalm, kTrail, kBound}},
            {0.88f, {{2, -10}, {0.36f, 1.10f, 0.28f},  kPalm, kGuard, kOtherStride}}}},
        {31, 31, "Heel Grab", {
            {0.20f, {kHunched,       {0.40f, 0.56f, 0.44f}, kPalm, kLowWing, kOtherKnee}},
            {0.44f, {{-24, -18, -8}, {0.26f, 1.20f, 0.30f}, kOver, kToHeel,  kHeelUp,    {14, 0, 0}}},
            {0.74f, {{-28, -20, -8}, {0.24f, 1.25f, 0.20f}, kOver, kToHeel,  kHeelUp,    {18, 0, 0}}}}},
        {33, 2, "Around the Waist", {
            {0.16f, {kDipped,      {0.52f, 0.20f, 0.18f},   kPalm,  kLowWing, kSeated}},
            {0.29f, {{0, 18, 6},   {0.34f, 0, -0.24f},      kWrap,  kReady,   kDangle}},
            {0.43f, {{-14},        {0, -0.04f, -0.32f},     kWrap,  kWrap,    kDangle}},
            {0.60f, {{4, -16, -6}, {-0.44f, 0.06f, -0.04f}, kReady, kWrap,    kHeelsBack}},
            {0.78f, {kHunched,     {0, 0.10f, 0.40f},       kPair,  kPair,    kHeelsBack}},
            {0.93f, {kTall,        {0.48f, 0.40f, 0.40f},   kPalm,  kLowWing, kOtherKnee}}}},
        {34, 18, "Scorpion", {
            {0.18f, {kHunched,          {0.50f, 0.30f, 0.42f},   kPalm, kGuard, kSeated}},
            {0.36f, {kDipped,           {0.58f, -0.10f, -0.12f}, kPalm, kLead,  kDangle,   {14, 0, 0}}},
            {0.56f, {{-36, 22, 0, -12}, {0.34f, 0.06f, -0.70f},  kPalm, kPunch, kScorpion, {42, 0, 0}}},
            {0.72f, {{-32, 26, 0, -12}, {0.50f, 0.12f, -0.66f},  kPalm, kPunch, kScorpion, {38, 0, 0}}},
            {0.90f, {kCoiled,           {0.85f, 0.62f, -0.05f},  kPalm, kWing,  kDangle,   {10, 0, 0}}}}},
        {35, 20, "Under Both Legs", {
            {0.18f, {kTall,         {0.72f, 0.45f, 0.20f},   kPalm,    kWing,    kSeated}},
            {0.36f, {{40, 8, 8},    {0.40f, -0.18f, 0.22f},  kWrap,    kLowWing, kPike,   {-14, 0, 0}}},
            {0.52f, {{58, 0, 0, 6}, {0, -0.26f, 0.26f},      kWrap,    kWrap,    kPike,   {-24, 0, 0}}},
            {0.68f, {{40, -8, -8},  {-0.42f, -0.16f, 0.22f}, kLowWing, kWrap,    kPike,   {-14, 0, 0}}},
            {0.88f, {kArched,       {-0.85f, 0.65f, 0.05f},  kWing,    kPalm,    kSeated}}}},
    };
    // clang-format on
    return tricks;
}

}  // namespace content
