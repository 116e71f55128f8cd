/*
 * Names the glyphs that buttons, cards and pictures pass as a char32_t to AddIcon or Canvas::Icon,
 * so that no screen has to spell out a number.
 */
#pragma once

/// Code points of the Material Icons font.
namespace content::icons {

// The values lie in Unicode's private use area, where a number has no meaning outside its font:
// with another font the same value gives another picture or none. Names are kept in alphabetical
// order. None may be 0, which AddTextButton takes to mean no icon.
inline constexpr char32_t kAddKey = 0xe567;
inline constexpr char32_t kAuto = 0xe65f;
inline constexpr char32_t kBack = 0xe5cb;
inline constexpr char32_t kBall = 0xea26;
inline constexpr char32_t kCamera = 0xe41f;
inline constexpr char32_t kChair = 0xefee;
inline constexpr char32_t kCheck = 0xe5ca;
inline constexpr char32_t kClose = 0xe5cd;
inline constexpr char32_t kCut = 0xe14e;
inline constexpr char32_t kDelete = 0xe872;
inline constexpr char32_t kDown = 0xe5db;
inline constexpr char32_t kEye = 0xe8f4;
inline constexpr char32_t kFilm = 0xe43a;
inline constexpr char32_t kFlame = 0xe80e;
inline constexpr char32_t kFolder = 0xe2c8;
inline constexpr char32_t kForward = 0xe5cc;
inline constexpr char32_t kHelp = 0xe887;
// The anchors also have a kLeft. Hud.cpp opens that namespace with a using directive, so icons are
// written there with their prefix, as icons::kPlay; opening both would make a bare kLeft
// ambiguous.
inline constexpr char32_t kLeft = 0xe5c4;
inline constexpr char32_t kLock = 0xe897;
inline constexpr char32_t kMinus = 0xe15b;
inline constexpr char32_t kMouse = 0xe323;
inline constexpr char32_t kMove = 0xe89f;
inline constexpr char32_t kMusic = 0xe405;
inline constexpr char32_t kOutfit = 0xe40a;
inline constexpr char32_t kPath = 0xe922;
inline constexpr char32_t kPause = 0xe034;
inline constexpr char32_t kPerson = 0xe7fd;
inline constexpr char32_t kPlay = 0xe037;
inline constexpr char32_t kPlus = 0xe145;
inline constexpr char32_t kPower = 0xe3e7;
inline constexpr char32_t kRecord = 0xe061;
inline constexpr char32_t kReplay = 0xe02c;
inline constexpr char32_t kRestart = 0xe5d5;
inline constexpr char32_t kRewind = 0xe045;
inline constexpr char32_t kRight = 0xe5c8;
inline constexpr char32_t kRun = 0xe566;
inline constexpr char32_t kSchool = 0xe80c;
inline constexpr char32_t kShare = 0xe80d;
inline constexpr char32_t kShield = 0xe8e8;
inline constexpr char32_t kSkip = 0xe044;
inline constexpr char32_t kSpeed = 0xe9e4;
inline constexpr char32_t kStack = 0xe53b;
inline constexpr char32_t kStop = 0xe047;
inline constexpr char32_t kSwap = 0xe8d4;
inline constexpr char32_t kTarget = 0xe3dc;
inline constexpr char32_t kTiltLeft = 0xe419;
inline constexpr char32_t kTiltRight = 0xe41a;
inline constexpr char32_t kTouch = 0xe913;
inline constexpr char32_t kTrophy = 0xea23;
inline constexpr char32_t kUndo = 0xe166;
inline constexpr char32_t kUnlock = 0xe898;
inline constexpr char32_t kUp = 0xe5d8;
inline constexpr char32_t kVideo = 0xe04b;
inline constexpr char32_t kViews = 0xe9b0;
inline constexpr char32_t kWarning = 0xe002;
inline constexpr char32_t kZoomIn = 0xe8ff;
inline constexpr char32_t kZoomOut = 0xe900;

}  // namespace content::icons
